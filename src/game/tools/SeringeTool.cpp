/*
 * Shows one of four plunger pictures at a time: showStep runs at 0, 0.1, 0.2 and 0.3 s, and finish
 * at 0.4 s goes back to step 0 and reports completion. isAnimating stays set after that, so a new
 * animate needs activate or deactivate first.
 */
#include "tools/SeringeTool.h"

#include "runtime/lifetime/Self.h"

SeringeTool::SeringeTool() : SnappingTool("tools.seringe_tool_view") {
  for (int i = 0; i < 4; ++i)
    steps_.push_back(view->getChildByName("step_" + std::to_string(i)));
  showStep(0);
}

void SeringeTool::activate() {
  setRotation(135);
  setScale(0.8);
  isIdle = false;
  isAnimating = false;
  isActive = false;
  followFinger();
}

void SeringeTool::deactivate() {
  stopTimeline();
  stopFollowing();
  setRotation(0);
  isAnimating = false;
  isActive = false;
  isIdle = false;
}

rt::anim::Timeline SeringeTool::startTimeline() {
  isIdle = false;
  const auto self = rt::self(this);
  auto t = rt::anim::timeline(self);
  for (int step = 0; step < 4; ++step)
    t.call({self, &SeringeTool::showStep, step}, 0.1 * step);
  t.call({self, &SeringeTool::finish}, 0.4);
  return t;
}

void SeringeTool::showStep(int step) {
  // A child the picture lacks stays as a null entry, so index and step still agree.
  for (int i = 0; i < static_cast<int>(steps_.size()); ++i)
    if (steps_[i]) steps_[i]->setVisible(i == step);
}

void SeringeTool::finish() {
  showStep(0);
  isIdle = true;
  isActive = false;
  complete.dispatch();
}
