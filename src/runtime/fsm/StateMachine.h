#pragma once

#include <memory>

#include "runtime/fsm/State.h"

namespace rt {

// Changes states by instance. Promises:
// - changeState calls exit on the old state while it is still current, then makes the new one
//   current (the old one becomes previous) and calls its enter;
// - there is no guard against changing to the current state: it exits and enters again;
// - a change asked for inside enter runs at once, inside that call; a change asked for inside
//   exit replaces the one under way; either way the last state asked for ends up current;
// - current and previous are empty before the first change; update forwards to the current state.
class StateMachine {
 public:
  void changeState(std::shared_ptr<State> next);
  void update(double dt);

  const std::shared_ptr<State>& current() const { return current_; }
  const std::shared_ptr<State>& previous() const { return previous_; }

 private:
  std::shared_ptr<State> current_;
  std::shared_ptr<State> previous_;
  std::shared_ptr<State> requested_;
  bool exiting_ = false;
};

}  // namespace rt
