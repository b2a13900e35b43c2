#pragma once

#include <cstdint>
#include <memory>

#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

namespace rt {

// A timer that fires once after a span of real time. Promises:
// - it counts only the real frame time the host passes to advanceTimers, so the tween time scale
//   and a paused animation clock never hold it back;
// - `completed` fires once, in the advanceTimers call that reaches the span, and the timer stops;
// - a stopped or dropped timer never fires; due timers fire in the order they were started;
// - a timer started during advanceTimers starts counting at the next call.
class OneShotTimer : public std::enable_shared_from_this<OneShotTimer> {
 public:
  OneShotTimer(CreateKey, double seconds) : seconds_(seconds) {}
  static std::shared_ptr<OneShotTimer> create(double seconds);

  // Starts counting from zero, also when already running.
  void start();
  void stop() { running_ = false; }
  bool running() const { return running_; }
  double seconds() const { return seconds_; }
  double elapsed() const { return elapsed_; }
  Signal<>& completed() { return completed_; }

 private:
  friend void advanceTimers(double realSeconds);

  double seconds_;
  double elapsed_ = 0;
  bool running_ = false;
  std::uint64_t startedInCall_ = 0;
  Signal<> completed_;
};

// The host calls this once a frame with the real seconds since the previous frame.
void advanceTimers(double realSeconds);

}  // namespace rt
