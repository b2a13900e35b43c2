#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class GenericMinigameLevel;

// The working state of a minigame level. Promises:
// - every run starts unpaused, with the settings button top right and the thumbnail button top
//   left; a press on either pauses the level, and closing the settings window resumes it;
// - a device pause opens the settings window and pauses the level, once; activation leaves it to
//   the window;
// - every exit logs, resets the level, takes this state's listeners off the shared buttons and
//   hides them, and may run again with nothing left to remove.
class MinigameState : public rt::State, public std::enable_shared_from_this<MinigameState> {
 public:
  static constexpr double THUMBS_SCALE = 0.6;

  explicit MinigameState(std::weak_ptr<GenericMinigameLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;
  void deactivate();
  // A paused minigame waits for its settings window to close.
  void activate() {}

 private:
  void pauseMinigame();
  void resumeMinigame();

  std::weak_ptr<GenericMinigameLevel> level_;
};
