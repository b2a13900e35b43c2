#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class CareLevel;
class Tutorial;

// The care stage of a care level. Promises:
// - entering starts the care music (a replay lets it run on), makes a fresh set of tools, places
//   the level's room with a fresh pet, logs the level's entry, lets the pet's quest reports reopen
//   shut tools, sets the kitty shivering, marks the level "care", makes the visit's hint hand and
//   shows the settings button top right and the thumbnail button top left;
// - leaving logs the level's exit; an early exit marks it "failed", logs nothing and stays the
//   level's current state;
// - both ways out stop the hint hand, take every listener off it and off the next button, reset
//   the level, clear the stage and hide every shared button.
class CareState : public rt::State {
 public:
  static constexpr double THUMBS_SCALE = 0.6;

  explicit CareState(std::weak_ptr<CareLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;
  // Leaves the stage without ending the level: no analytics event, the machine unchanged.
  void emergencyExit();

  // This visit's hint hand; none before the first entry.
  const std::shared_ptr<Tutorial>& getTutorial() const { return tutorial; }

 private:
  void leave(CareLevel& level);

  std::weak_ptr<CareLevel> level_;
  std::shared_ptr<Tutorial> tutorial;
};
