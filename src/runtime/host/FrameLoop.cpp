/*
 * Queues input and host notices, then delivers them inside runFrame, between the Start steps and
 * the Clocks steps. Presses, moves and releases go to the pointer handler, while activation and
 * resize update stored state before notifying the stage's listeners. Clips, enterFrame, AfterLogic
 * steps and drawing follow in that order, so the draw step sees the results of the frame's logic.
 */
#include "runtime/host/FrameLoop.h"

#include <utility>

#include "runtime/display/Clip.h"

namespace rt {

// stage_ is declared before pointer_, so it is already set when pointer_ is built from it; the
// argument has been moved from by then.
FrameLoop::FrameLoop(std::shared_ptr<Stage> stage) : stage_(std::move(stage)), pointer_(stage_) {
  queueResize(stage_->stageWidth(), stage_->stageHeight());
}

void FrameLoop::addFrameStep(FrameStep step, FramePhase phase) {
  auto& steps = phase == FramePhase::Start    ? startSteps_
                : phase == FramePhase::Clocks ? steps_
                                              : afterLogicSteps_;
  steps.push_back(std::move(step));
}

void FrameLoop::setDrawStep(DrawStep draw) {
  draw_ = std::move(draw);
}

void FrameLoop::queuePress(Point p) {
  pending_.push_back({Event::Kind::Press, p});
}
void FrameLoop::queueMove(Point p) {
  pending_.push_back({Event::Kind::Move, p});
}
void FrameLoop::queueRelease(Point p) {
  pending_.push_back({Event::Kind::Release, p});
}
void FrameLoop::queueActivation(bool active) {
  pending_.push_back({active ? Event::Kind::Activate : Event::Kind::Deactivate, {}});
}
void FrameLoop::queueResize(int width, int height) {
  pending_.push_back({Event::Kind::Resize, {}, width, height});
}

void FrameLoop::deliver(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Press:
      pointer_.press(e.point);
      break;
    case Event::Kind::Move:
      pointer_.move(e.point);
      break;
    case Event::Kind::Release:
      pointer_.release(e.point);
      break;
    case Event::Kind::Activate:
    case Event::Kind::Deactivate: {
      const bool active = e.kind == Event::Kind::Activate;
      if (active == active_) break;
      // Set before the dispatch, so a listener asking active() gets the new state.
      active_ = active;
      (active ? stage_->activated() : stage_->deactivated()).dispatch();
      break;
    }
    case Event::Kind::Resize:
      stage_->setSize(e.width, e.height);
      stage_->resized().dispatch();
      break;
  }
}

void FrameLoop::runFrame(double realDt) {
  ++frames_;
  for (const auto& step : startSteps_)
    step(realDt);
  // Taking the whole queue first lets a listener queue events without disturbing this loop; they
  // land in the emptied pending_.
  for (const auto& e : std::exchange(pending_, {}))
    deliver(e);
  for (const auto& step : steps_)
    step(realDt);
  Clip::advancePlayingClips();
  stage_->enterFrame().dispatch();
  for (const auto& step : afterLogicSteps_)
    step(realDt);
  if (draw_) draw_(*stage_);
}

}  // namespace rt
