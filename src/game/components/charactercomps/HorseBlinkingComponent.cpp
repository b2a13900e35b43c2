/*
 * Swaps open and closed eyes through showEyes, with BlinkSchedule deciding when.
 */
#include "components/charactercomps/HorseBlinkingComponent.h"

#include "mobile/utils/RequireChild.h"

void HorseBlinkingComponent::init() {
  eyesClosed_ = requireChild(*character, "eyesClosed", classNameOf(typeid(*this)));
  eyelid_ = requireChild(*character, "eyelid", classNameOf(typeid(*this)));
  showEyes(false);
  // shared_from_this() needs a shared_ptr to own the component already, so this set-up can't move
  // into a constructor.
  blink_ = BlinkSchedule(
      shared_from_this(), [this] { showEyes(true); }, [this] { showEyes(false); },
      BlinkSchedule::REPEAT_DELAY, false);
  blink_.restartLater();
}

void HorseBlinkingComponent::pauseBlinking() {
  blink_.stop();
}

void HorseBlinkingComponent::resumeBlinking() {
  blink_.restartLater();
}

void HorseBlinkingComponent::showEyes(bool closed) {
  eyesClosed_->setVisible(closed);
  eyelid_->setVisible(!closed);
}
