#pragma once

#include "runtime/signal/Signal.h"

// Turns a game's misses into lives. Promises:
// - starts at maxHealth and goes down by one per miss, below zero too;
// - a miss that leaves 0 or more plays "sound.life_lost" and reports the points left; the one
//   that goes below zero only reports gameLost.
class HealthPointsComponent {
 public:
  static constexpr int maxHealth = 3;
  static constexpr const char* LIFE_LOST_SOUND = "sound.life_lost";

  void loseHealthPoint();
  int healthPoints() const { return healthPoints_; }

  rt::Signal<int> healthPointLost;
  rt::Signal<> gameLost;

 private:
  int healthPoints_ = maxHealth;
};
