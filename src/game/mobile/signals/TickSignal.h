#pragma once

#include <limits>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The per-frame signal: while playing, once per displayed frame of the driving object's stage,
// it dispatches the seconds since the previous frame (or since start) on the runtime clock, cut
// to maximumFrameTime and multiplied by timeAdjustment. start reads the clock again, so the first
// tick after a stop and start carries only the time since the start.
class TickSignal : public rt::Signal<double>, public std::enable_shared_from_this<TickSignal> {
 public:
  TickSignal(rt::CreateKey, std::weak_ptr<rt::DisplayObject> driver, double maxFrameTime);
  static std::shared_ptr<TickSignal> create(
      std::weak_ptr<rt::DisplayObject> driver,
      double maximumFrameTime = std::numeric_limits<double>::max());

  // A start while playing only restarts the count.
  void start();
  void stop();
  bool playing() const { return isPlaying; }

  double timeAdjustment = 1;

 private:
  void onEnterFrame();

  std::weak_ptr<rt::DisplayObject> driver_;
  double maximumFrameTime;
  double previousTime = 0;
  bool isPlaying = false;
  rt::ListenerId frameListener_;
};
