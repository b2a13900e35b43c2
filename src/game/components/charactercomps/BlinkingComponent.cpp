/*
 * Drives the "eyesClosed" child through a BlinkSchedule that plays from construction, and leaves
 * pause and resume to the schedule's stop and restart.
 */
#include "components/charactercomps/BlinkingComponent.h"

#include "mobile/utils/RequireChild.h"

void BlinkingComponent::init() {
  eyesClosed_ = requireChild(*character, "eyesClosed", classNameOf(typeid(*this)));
  blink_ = BlinkSchedule(
      shared_from_this(), [this] { eyesClosed_->setVisible(true); },
      [this] { eyesClosed_->setVisible(false); }, BlinkSchedule::REPEAT_DELAY, true);
}

void BlinkingComponent::pause() {
  blink_.stop();
}

void BlinkingComponent::resume() {
  blink_.restart();
}
