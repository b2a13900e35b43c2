/*
 * Blinks with whichever closed-eyes child current_ holds; the schedule's calls read it each time
 * they run, so healBruise swaps the look without rebuilding the timeline.
 */
#include "components/charactercomps/ChipBlinkingComponent.h"

#include "mobile/utils/RequireChild.h"

void ChipBlinkingComponent::init() {
  eyesClosed_ = requireChild(*character, "eyesClosed", classNameOf(typeid(*this)));
  bruisedEyesClosed_ = requireChild(*character, "bruisedEyesClosed", classNameOf(typeid(*this)));
  eyesClosed_->setVisible(false);
  current_ = bruisedEyesClosed_;
  blink_ = BlinkSchedule(
      shared_from_this(), [this] { current_->setVisible(true); },
      [this] { current_->setVisible(false); }, BlinkSchedule::REPEAT_DELAY, true);
}

void ChipBlinkingComponent::pauseBlinking() {
  blink_.stop();
}

void ChipBlinkingComponent::resumeBlinking() {
  blink_.restart();
}

void ChipBlinkingComponent::healBruise() {
  current_ = eyesClosed_;
  // In mid-blink the coming open call reaches only the new eyes, so without this the bruised ones
  // would stay shown.
  bruisedEyesClosed_->setVisible(false);
}
