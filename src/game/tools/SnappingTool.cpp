/*
 * Runs the common course of a snapped tool: animate starts the subclass's timeline once,
 * reportDone announces its end, and disconnect kills it before the base class disconnects.
 */
#include "tools/SnappingTool.h"

void SnappingTool::animate() {
  if (isAnimating) return;
  isAnimating = true;
  isActive = true;
  stopFollowing();
  getMouseUp().removeAll();
  timeline_ = startTimeline();
}

rt::Point SnappingTool::getHotspotPoint() const {
  const rt::Point at = hotspot ? rt::Point{hotspot->x(), hotspot->y()} : rt::Point{};
  return {x() + at.x, y() + at.y};
}

void SnappingTool::reportDone() {
  isIdle = true;
  isActive = false;
  complete.dispatch();
}

void SnappingTool::disconnect() {
  stopTimeline();
  ArtTool::disconnect();
}
