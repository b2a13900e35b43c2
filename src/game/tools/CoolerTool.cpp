/*
 * Presses the tool onto a spot by scaling it to half size and back while it fades. setCoords
 * glides it there in 0.3 s, and the timeline waits those same 0.3 s before pressing. activate,
 * deactivate and finish reset the shared flags.
 */
#include "tools/CoolerTool.h"

#include "runtime/anim/Tween.h"

void CoolerTool::activate() {
  setScale(1);
  isIdle = false;
  isAnimating = false;
  isActive = false;
  setAlpha(1);
  setVisible(true);
  followFinger();
}

void CoolerTool::deactivate() {
  stopFollowing();
  setRotation(0);
  isAnimating = false;
  isActive = false;
  isIdle = false;
}

void CoolerTool::setCoords(rt::Point pt) {
  rt::tween::to(shared_from_this(), 0.3, {{"x", pt.x}, {"y", pt.y}}, {.ease = rt::ease::sineInOut});
}

rt::anim::Timeline CoolerTool::startTimeline() {
  isIdle = false;
  const auto self = shared_from_this();
  auto t = rt::anim::timeline(self);
  t.to(self, 1, {{"scale", 0.5}}, {.ease = rt::ease::sineInOut}, 0.3)
      .to(self, 1, {{"scale", 1}}, {.ease = rt::ease::sineInOut}, 1.3)
      .to(self, 1, {{"autoAlpha", 0}}, {.ease = rt::ease::sineInOut}, 1.3)
      .to(self, 0.5, {{"autoAlpha", 0}}, {.ease = rt::ease::sineInOut}, 1.8)
      .call({std::static_pointer_cast<CoolerTool>(self), &CoolerTool::finish}, 2.8);
  return t;
}

void CoolerTool::finish() {
  // Flags and visibility are restored before the dispatch, so listeners meet an idle tool, visible
  // again after its fade.
  isIdle = true;
  isActive = false;
  setAlpha(1);
  setVisible(true);
  complete.dispatch();
}
