#include "components/charactercomps/HorseBlinkingComponent.h"

void HorseBlinkingComponent::init() {
  eyesClosed_ = character->getChildByName("eyesClosed");
  eyelid_ = character->getChildByName("eyelid");
  showEyes(false);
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
