/*
 * Flies the tool to a stored target while it shrinks to nothing. The target is read when the
 * timeline is built, so setCoords must come before animate. activate restores the scale that the
 * flight took to 0.
 */
#include "tools/PillTool.h"

#include "runtime/lifetime/Self.h"

void PillTool::activate() {
  isIdle = false;
  isAnimating = false;
  isActive = false;
  setAlpha(1);
  setVisible(true);
  setScale(1);
  followFinger();
}

void PillTool::deactivate() {
  stopFollowing();
  setRotation(0);
  isAnimating = false;
  isActive = false;
  isIdle = false;
}

rt::anim::Timeline PillTool::startTimeline() {
  isIdle = false;
  const auto self = rt::self(this);
  auto t = rt::anim::timeline(self);
  t.to(self, 1, {{"x", target_.x}, {"y", target_.y}, {"scale", 0}, {"rotation", 359}},
       {.ease = rt::ease::sineIn}, 0)
      .call({self, &PillTool::reportDone}, 1);
  return t;
}
