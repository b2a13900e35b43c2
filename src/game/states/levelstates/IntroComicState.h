#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class CareLevel;

// The first state of a care level: the three-panel intro comic. Its panels and its next button
// come with the care stage; until then it is a state with no behaviour of its own.
class IntroComicState : public rt::State {
 public:
  explicit IntroComicState(std::weak_ptr<CareLevel> level) : level_(std::move(level)) {}

 private:
  std::weak_ptr<CareLevel> level_;
};
