#pragma once

namespace rt {

// A screen or level state driven by a StateMachine.
class State {
 public:
  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State() = default;

  virtual void enter() {}
  virtual void exit() {}
  virtual void update(double dt) { (void)dt; }
};

}  // namespace rt
