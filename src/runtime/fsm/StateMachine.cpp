#include "runtime/fsm/StateMachine.h"

#include <utility>

namespace rt {

void StateMachine::changeState(std::shared_ptr<State> next) {
  requested_ = std::move(next);
  if (exiting_) return;
  // Held here so a state that drops its own last owner during exit stays alive until it returns.
  if (const std::shared_ptr<State> old = current_) {
    exiting_ = true;
    old->exit();
    exiting_ = false;
  }
  previous_ = std::exchange(current_, std::move(requested_));
  if (const std::shared_ptr<State> entered = current_) entered->enter();
}

void StateMachine::update(double dt) {
  if (const std::shared_ptr<State> s = current_) s->update(dt);
}

}  // namespace rt
