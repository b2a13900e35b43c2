/*
 * Takes the point off before testing it, so from 3 points the misses leave 2, 1 and 0, and the
 * fourth loses the game.
 */
#include "levels/minigames/components/HealthPointsComponent.h"

#include "data/SoundBootstrap.h"

void HealthPointsComponent::loseHealthPoint() {
  --healthPoints_;
  if (healthPoints_ < 0) {
    gameLost.dispatch();
    return;
  }
  SoundBootstrap::sfx()->play(LIFE_LOST_SOUND);
  healthPointLost.dispatch(healthPoints_);
}
