#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class CareLevel;

// The care stage of a care level. What the spine relies on: entering marks the level "care",
// leaving logs its exit and resets it, and an early exit marks it "failed" and stays current.
class CareState : public rt::State {
 public:
  explicit CareState(std::weak_ptr<CareLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;
  // Leaves the stage without ending the level: no analytics event, the machine unchanged.
  void emergencyExit();

 private:
  std::weak_ptr<CareLevel> level_;
};
