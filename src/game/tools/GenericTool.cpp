/*
 * Places tools under the pointer, drags them and cuts their connections. The follow helpers first
 * put the object roughly at the pointer, then shift it by the gap between working end and finger,
 * and then start the drag, which belongs to the tool or one of its parts.
 */
#include "tools/GenericTool.h"

#include "data/AppData.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"

void GenericTool::disconnect() {
  complete.removeAll();
  action.removeAll();
  getMouseUp().removeAll();
  stopFollowing();
  rt::tween::killTweensOf(weak_from_this());
  rt::tween::killChildTweensOf(*this);
  rt::anim::killDelayedCallsOf(weak_from_this());
}

void GenericTool::followFinger() {
  const rt::Point p = pointerOnStage();
  // Stage pixels become design units here; at a scale of 2, a pointer at 300 gives 150.
  setPosition(p.x / appScaleY(), p.y / appScaleY());
  bringWorkingEndUnderFinger(*this);
  follow();
}

void GenericTool::follow() {
  rt::startDrag(shared_from_this());
}

void GenericTool::followWith(const std::shared_ptr<rt::DisplayObject>& part) {
  const rt::Container* parent = part->parent();
  const rt::Point p = parent != nullptr ? parent->globalToLocal(pointerOnStage()) : rt::Point{};
  part->setPosition(p.x, p.y);
  bringWorkingEndUnderFinger(*part);
  rt::startDrag(part);
}

void GenericTool::bringWorkingEndUnderFinger(rt::DisplayObject& moved) {
  const rt::Container* layer = parent();
  const rt::Container* space = moved.parent();
  if (layer == nullptr || space == nullptr) return;
  // Both points are brought into the moved object's parent space, so their difference can be added
  // to its position. With the end at 110 and the finger at 100, x drops by 10.
  const rt::Point end = space->globalToLocal(layer->localToGlobal(workingEnd()));
  const rt::Point finger = space->globalToLocal(pointerOnStage());
  moved.setPosition(moved.x() + finger.x - end.x, moved.y() + finger.y - end.y);
}

void GenericTool::stopFollowing() {
  // A drag belonging to another object is left running.
  if (isFollowing()) rt::stopDrag();
}

bool GenericTool::isFollowing() const {
  return contains(rt::draggedObject().get());
}

rt::Point GenericTool::pointerOnStage() const {
  const rt::Stage* s = stage();
  return s != nullptr ? s->pointer() : rt::Point{};
}

const rt::Point& GenericTool::refill(double px, double py) {
  coords_ = {px, py};
  return coords_;
}

double GenericTool::appScaleY() {
  return AppData::getInstance()->appScaleY;
}
