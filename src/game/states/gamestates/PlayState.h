#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class MossmendGame;

// The play screen places nothing itself: it starts the chosen level, whose states build the
// picture, and on leaving exits that level (early, unless the level has already ended).
class PlayState : public rt::State {
 public:
  explicit PlayState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;

 private:
  std::weak_ptr<MossmendGame> game_;
};
