#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/StageFit.h"
#include "runtime/host/FrameLoop.h"

namespace rt {

// Holds the stage and its frame loop and runs their frames: without a window on a virtual clock of
// exactly 1/60 s a frame, so every run with the same input is the same, or in the window once it
// takes the frames over (setFrameRunner). Promises:
// - the stage has the size and DPI it was made with; its first frame brings the resize notice;
// - frames run the FrameLoop order, each with a real frame time of kFrameSeconds (runLongFrame
//   runs one frame that took longer);
// - while it exists, the runtime clock (runtimeMilliseconds) reads its virtual time, rounded to
//   the millisecond, so code timing itself by that clock is as exact as the frames;
// - each synthetic pointer call queues its event and runs one frame, so its effects are seen
//   when it returns; tap is a press and a release on two frames, drag a press, one move a frame
//   along the path and a release.
class StageHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  StageHost(int width, int height, double dpi);
  ~StageHost();
  StageHost(const StageHost&) = delete;
  StageHost& operator=(const StageHost&) = delete;

  const std::shared_ptr<Stage>& stage() const { return loop_.stage(); }
  // The screen the stage shows on, for pictures of the whole screen: the stage itself unless set.
  const StageFit& screen() const { return screen_; }
  void setScreen(const StageFit& fit) {
    screen_ = fit;
    stage()->setScreenSize(fit.screenWidth, fit.screenHeight);
  }
  FrameLoop& loop() { return loop_; }
  void addFrameStep(FrameLoop::FrameStep step, FramePhase phase = FramePhase::Clocks) {
    loop_.addFrameStep(std::move(step), phase);
  }
  void setDrawStep(FrameLoop::DrawStep draw) { loop_.setDrawStep(std::move(draw)); }
  // A window can take over running each frame (on real time, with its own input and drawing);
  // every call below then goes through it unchanged, and the runtime clock is the real one again.
  using FrameRunner = std::function<void(FrameLoop&)>;
  void setFrameRunner(FrameRunner runner);

  void runFrames(long frames);
  // One frame that took `seconds` of real time (a stall).
  void runLongFrame(double seconds);
  // Runs the frames that fit in the time, rounded up: any wait longer than 0 runs one at least.
  void wait(double seconds);
  // Virtual seconds since the start.
  double time() const {
    return static_cast<double>(shortFrames_) * kFrameSeconds + longFrameSeconds_;
  }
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
  void runOneFrame(double seconds, bool longFrame);

  FrameLoop loop_;
  StageFit screen_;
  FrameRunner runner_;
  long shortFrames_ = 0;  // counted, not summed, so the time stays exact
  double longFrameSeconds_ = 0;
};

}  // namespace rt
