#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class GenericLevel;

// The last state of every level: entering it ends the level.
class ExitState : public rt::State {
 public:
  explicit ExitState(std::weak_ptr<GenericLevel> level) : level_(std::move(level)) {}

  void enter() override;

 private:
  std::weak_ptr<GenericLevel> level_;
};
