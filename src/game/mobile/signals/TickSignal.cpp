/*
 * Turns a stage's frame event into a stream of elapsed seconds. start hooks onEnterFrame to the
 * driver's stage and notes the clock; each frame then measures from previousTime and dispatches,
 * until stop unhooks it. The driver is held weakly, so the signal does not keep it alive.
 */
#include "mobile/signals/TickSignal.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/device/Clock.h"
#include "runtime/display/Stage.h"

TickSignal::TickSignal(rt::CreateKey, std::weak_ptr<rt::DisplayObject> driver, double maxFrameTime)
    : driver_(std::move(driver)), maximumFrameTime(maxFrameTime) {}

std::shared_ptr<TickSignal> TickSignal::create(std::weak_ptr<rt::DisplayObject> driver,
                                               double maximumFrameTime) {
  return rt::create<TickSignal>(std::move(driver), maximumFrameTime);
}

void TickSignal::start() {
  const auto driver = driver_.lock();
  rt::Stage* stage = driver ? driver->stage() : nullptr;
  // An expired driver and one that is off the stage both throw here, before any state has changed.
  if (!stage) throw std::logic_error("TickSignal: the driving object is not on the stage");
  previousTime = static_cast<double>(rt::runtimeMilliseconds());
  // A start while playing (an activation after the splash ended in the background) only resets
  // the clock: a second listener would tick twice a frame.
  if (!stage->enterFrame().has(frameListener_))
    frameListener_ = stage->enterFrame().add(shared_from_this(), [this] { onEnterFrame(); });
  isPlaying = true;
}

void TickSignal::stop() {
  isPlaying = false;
  const auto driver = driver_.lock();
  if (rt::Stage* stage = driver ? driver->stage() : nullptr)
    stage->enterFrame().remove(frameListener_);
  frameListener_ = {};
}

void TickSignal::onEnterFrame() {
  if (!isPlaying) return;
  const double now = static_cast<double>(rt::runtimeMilliseconds());
  // The cut comes before timeAdjustment: with a maximum of 0.1, a gap of 250 ms gives 0.1, and a
  // timeAdjustment of 2 then dispatches 0.2.
  const double dt = std::min((now - previousTime) / 1000.0, maximumFrameTime);
  previousTime = now;
  dispatch(dt * timeAdjustment);
}
