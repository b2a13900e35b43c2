#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class GenericMinigameLevel;

// The working state of a minigame level. What the spine relies on: the device pause pauses the
// level once, activation leaves it to the settings window, and every exit logs and resets.
class MinigameState : public rt::State {
 public:
  explicit MinigameState(std::weak_ptr<GenericMinigameLevel> level) : level_(std::move(level)) {}

  void exit() override;
  void deactivate();
  // A paused minigame waits for its settings window to close.
  void activate() {}

 private:
  std::weak_ptr<GenericMinigameLevel> level_;
};
