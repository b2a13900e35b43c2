#include "levels/minigames/components/HealthPointsComponent.h"

#include "runtime/sound/SoundManager.h"

void HealthPointsComponent::loseHealthPoint() {
  --healthPoints_;
  if (healthPoints_ < 0) {
    gameLost.dispatch();
    return;
  }
  rt::SoundManager::getInstance().group("sfx")->play(LIFE_LOST_SOUND);
  healthPointLost.dispatch(healthPoints_);
}
