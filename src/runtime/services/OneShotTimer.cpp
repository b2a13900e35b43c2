/*
 * Counts running timers forward by the frame time passed to advanceTimers and dispatches their
 * completion when the span is reached. start enters the timer in a shared list of weak pointers,
 * so the list keeps no timer alive.
 */
#include "runtime/services/OneShotTimer.h"

#include <algorithm>
#include <vector>

#include "runtime/device/Resets.h"

namespace rt {

namespace {

// Sixty frames of 1/60 s add up to a hair under a second.
constexpr double kTolerance = 1e-9;

// Numbers the advanceTimers calls, so a timer started inside one waits for the next.
std::uint64_t g_advanceCall = 0;

std::vector<std::weak_ptr<OneShotTimer>>& started() {
  static std::vector<std::weak_ptr<OneShotTimer>> timers;
  static const OnReset onReset([] { started().clear(); });
  return timers;
}

}  // namespace

std::shared_ptr<OneShotTimer> OneShotTimer::create(double seconds) {
  return rt::create<OneShotTimer>(seconds);
}

void OneShotTimer::start() {
  auto& timers = started();
  // Removing the old entry first keeps a restarted timer from being advanced twice per call, and
  // moves it to the end of the firing order.
  std::erase_if(timers, [this](const std::weak_ptr<OneShotTimer>& t) {
    const auto held = t.lock();
    return !held || held.get() == this;
  });
  elapsed_ = 0;
  running_ = true;
  startedInCall_ = g_advanceCall;
  timers.push_back(weak_from_this());
}

void advanceTimers(double realSeconds) {
  const double dt = std::max(0.0, realSeconds);
  const std::uint64_t call = ++g_advanceCall;
  // Listeners may call start, which changes the list, so the loop walks a copy.
  const std::vector<std::weak_ptr<OneShotTimer>> snapshot = started();
  for (const auto& weak : snapshot) {
    const auto timer = weak.lock();
    if (!timer || !timer->running_ || timer->startedInCall_ == call) continue;
    timer->elapsed_ += dt;
    if (timer->elapsed_ + kTolerance < timer->seconds_) continue;
    // Cleared before the dispatch so that a listener can start the timer again.
    timer->running_ = false;
    timer->completed_.dispatch();
  }
  std::erase_if(started(), [](const std::weak_ptr<OneShotTimer>& t) {
    const auto held = t.lock();
    return !held || !held->running_;
  });
}

}  // namespace rt
