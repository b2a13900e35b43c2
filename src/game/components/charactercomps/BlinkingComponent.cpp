#include "components/charactercomps/BlinkingComponent.h"

void BlinkingComponent::init() {
  eyesClosed_ = character->getChildByName("eyesClosed");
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
