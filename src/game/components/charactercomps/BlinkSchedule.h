#pragma once

#include <functional>
#include <memory>

#include "components/GenericComponent.h"
#include "runtime/anim/Timeline.h"

// The four blinks every blinker plays, 5.3 s in all: closed at 0.6 s for 0.3 s, at 2.0 s for
// 0.1 s, at 3.9 s for 0.4 s and at 5.2 s for 0.1 s, then again after the repeat delay, for ever.
// Promises:
// - close and open run only while the owner lives, which holds the schedule as a member;
// - stop holds the schedule where it is and shows the open look at once, mid-blink too, and drops
//   every restart still waiting, so a stopped blinker stays open until it is started again;
// - restart plays from the start now, the first blink 0.6 s later; restartLater does the same
//   after a random 0 to 2 s, drawn at each call, and each call waits for a restart of its own.
class BlinkSchedule {
 public:
  static constexpr double REPEAT_DELAY = 3.3;
  static constexpr double MAX_RESTART_DELAY = 2;

  BlinkSchedule() = default;
  BlinkSchedule(const std::shared_ptr<GenericComponent>& owner, std::function<void()> close,
                std::function<void()> open, double repeatDelay, bool playing);

  void stop();
  void restart();
  void restartLater();

 private:
  std::weak_ptr<GenericComponent> owner_;
  std::function<void()> open_;
  rt::anim::Timeline timeline_;
};
