#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/input/PointerInput.h"

namespace rt {

// One frame of the game, the same for every host (the headless one on its virtual clock, the
// window on real time). runFrame(realDt) does, in this order:
// 1. the pending events, in the order they came: the resize notice (the first frame always
//    starts with one, for the stage's size at construction), pointer presses, moves and
//    releases, activation and deactivation;
// 2. the frame steps of the Clocks phase, in the order they were added, each with the real frame
//    time (the animation clock, real-time timers);
// 3. every playing clip advances one frame;
// 4. the stage's enterFrame (the game's own tick);
// 5. the frame steps of the AfterLogic phase (sound starts what the frame's logic played);
// 6. the draw step, when there is one.
// Steps of the Start phase run before step 1, so whatever they deliver (a finished camera-roll
// save) reaches the game in a later frame than the one that asked for it.
// Events queued while a frame runs wait for the next one. Activation and deactivation only
// report changes: a second deactivation without an activation between is dropped, and the
// game starts active.
enum class FramePhase { Start, Clocks, AfterLogic };

class FrameLoop {
 public:
  using FrameStep = std::function<void(double realDt)>;
  using DrawStep = std::function<void(const Stage&)>;

  explicit FrameLoop(std::shared_ptr<Stage> stage);

  void addFrameStep(FrameStep step, FramePhase phase = FramePhase::Clocks);
  void setDrawStep(DrawStep draw);

  void queuePress(Point stagePoint);
  void queueMove(Point stagePoint);
  void queueRelease(Point stagePoint);
  void queueActivation(bool active);
  // The stage takes the new size when the notice is delivered.
  void queueResize(int width, int height);

  void runFrame(double realDt);

  const std::shared_ptr<Stage>& stage() const { return stage_; }
  long frameCount() const { return frames_; }
  bool active() const { return active_; }

 private:
  struct Event {
    enum class Kind { Press, Move, Release, Activate, Deactivate, Resize };
    Kind kind;
    Point point;
    int width = 0, height = 0;
  };
  void deliver(const Event& e);

  std::shared_ptr<Stage> stage_;
  PointerInput pointer_;
  std::vector<FrameStep> startSteps_, steps_, afterLogicSteps_;
  DrawStep draw_;
  std::vector<Event> pending_;
  long frames_ = 0;
  bool active_ = true;
};

}  // namespace rt
