#pragma once

#include "levels/GenericMinigameLevel.h"

// One of the five minigames; its game comes with the minigames themselves.
class KittyMinigame : public GenericMinigameLevel {
 public:
  using GenericMinigameLevel::GenericMinigameLevel;

  const char* className() const override { return "KittyMinigame"; }
};
