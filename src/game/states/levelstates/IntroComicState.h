#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class CareLevel;

// The first state of a care level: the three-panel intro comic. Its panels and its next button
// come with the care stage; until then the page is empty and the settings button, with its exit,
// is the way out. Leaving clears the page and hides every shared button.
class IntroComicState : public rt::State {
 public:
  explicit IntroComicState(std::weak_ptr<CareLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;

 private:
  std::weak_ptr<CareLevel> level_;
};
