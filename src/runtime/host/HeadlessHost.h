#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/host/FrameLoop.h"

namespace rt {

// Runs the game without a window on a virtual clock of exactly 1/60 s a frame, so every run
// with the same input is the same. Promises:
// - the stage has the size and DPI it was made with; its first frame brings the resize notice;
// - frames run the FrameLoop order, each with a real frame time of kFrameSeconds;
// - each synthetic pointer call queues its event and runs one frame, so its effects are seen
//   when it returns; tap is a press and a release on two frames, drag a press, one move a frame
//   along the path and a release.
class HeadlessHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  HeadlessHost(int width, int height, double dpi);

  const std::shared_ptr<Stage>& stage() const { return loop_.stage(); }
  FrameLoop& loop() { return loop_; }
  void addFrameStep(FrameLoop::FrameStep step, FramePhase phase = FramePhase::Clocks) {
    loop_.addFrameStep(std::move(step), phase);
  }
  void setDrawStep(FrameLoop::DrawStep draw) { loop_.setDrawStep(std::move(draw)); }
  // A window can take over running each frame (on real time, with its own input and drawing);
  // every call below then goes through it unchanged.
  using FrameRunner = std::function<void(FrameLoop&)>;
  void setFrameRunner(FrameRunner runner) { runner_ = std::move(runner); }

  void runFrames(long frames);
  // Runs the frames that fit in the time, rounded up: any wait longer than 0 runs one at least.
  void wait(double seconds);
  // Virtual seconds since the start.
  double time() const { return static_cast<double>(loop_.frameCount()) * kFrameSeconds; }
  long frameCount() const { return loop_.frameCount(); }

  void press(Point stagePoint);
  void move(Point stagePoint);
  void release(Point stagePoint);
  void tap(Point stagePoint);
  // Over `frames` frames (one at least) the pointer moves along the path from its first point
  // to its last, at an even speed.
  void drag(const std::vector<Point>& path, long frames);
  void activate();
  void deactivate();

 private:
  FrameLoop loop_;
  FrameRunner runner_;
};

}  // namespace rt
