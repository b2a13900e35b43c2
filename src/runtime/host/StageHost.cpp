/*
 * Drives a FrameLoop one frame at a time and keeps the virtual time that goes with it. Input calls
 * queue an event and then run a frame through runOneFrame, which advances the time before handing
 * the frame to the runner or the loop. The constructor installs a runtime clock reading that time;
 * setFrameRunner and the destructor remove it.
 */
#include "runtime/host/StageHost.h"

#include <algorithm>
#include <cmath>

#include "runtime/device/Clock.h"

namespace rt {

namespace {

// The point a fraction of the way along a polyline, by length.
Point along(const std::vector<Point>& path, double fraction) {
  double total = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  double left = total * fraction;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double len = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    // Repeated points give a zero length and are passed over, which avoids dividing by zero.
    if (len > 0 && left <= len) {
      // Halfway along (0,0), (10,0), (10,30): total 40, left 20, the first segment takes 10, then
      // t is 10/30 and the point is (10,10).
      const double t = left / len;
      return {path[i - 1].x + (path[i].x - path[i - 1].x) * t,
              path[i - 1].y + (path[i].y - path[i - 1].y) * t};
    }
    left -= len;
  }
  return path.back();
}

}  // namespace

StageHost::StageHost(int width, int height, double dpi)
    : loop_(make<Stage>(width, height, dpi)), screen_{width, height, 0, 0, width, height} {
  setRuntimeClock([this] { return std::llround(time() * 1000.0); });
}

StageHost::~StageHost() {
  // The clock function captures this, so it must not outlive the host.
  setRuntimeClock({});
}

void StageHost::setFrameRunner(FrameRunner runner) {
  runner_ = std::move(runner);
  setRuntimeClock({});
}

void StageHost::runOneFrame(double seconds, bool longFrame) {
  // The clock has moved on by the frame's time when the frame's work reads it.
  if (longFrame)
    longFrameSeconds_ += seconds;
  else
    ++shortFrames_;
  if (runner_)
    runner_(loop_);
  else
    loop_.runFrame(seconds);
}

void StageHost::runFrames(long frames) {
  for (long i = 0; i < frames; ++i)
    runOneFrame(kFrameSeconds, false);
}

void StageHost::runLongFrame(double seconds) {
  runOneFrame(seconds, true);
}

void StageHost::wait(double seconds) {
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(seconds > 0)) return;
  // The small allowance keeps 0.5 s at 30 frames despite rounding in the product.
  runFrames(static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

void StageHost::press(Point p) {
  loop_.queuePress(p);
  runFrames(1);
}
void StageHost::move(Point p) {
  loop_.queueMove(p);
  runFrames(1);
}
void StageHost::release(Point p) {
  loop_.queueRelease(p);
  runFrames(1);
}

void StageHost::tap(Point p) {
  press(p);
  release(p);
}

void StageHost::drag(const std::vector<Point>& path, long frames) {
  if (path.empty()) return;
  frames = std::max(frames, 1L);
  press(path.front());
  // Starts at 1 because the press already covered the first point: 4 frames over 100 pixels move
  // to 25, 50, 75 and 100.
  for (long i = 1; i <= frames; ++i)
    move(along(path, static_cast<double>(i) / static_cast<double>(frames)));
  release(path.back());
}

void StageHost::activate() {
  loop_.queueActivation(true);
  runFrames(1);
}
void StageHost::deactivate() {
  loop_.queueActivation(false);
  runFrames(1);
}

}  // namespace rt
