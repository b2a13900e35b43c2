/*
 * Keeps one process-wide drag and moves its object after the pointer. startDrag records the object
 * and its offset from the pointer, moveDragTo adds that offset to a later pointer position, and
 * stopDrag clears the record. The object is held weakly, so a drag does not keep it alive.
 */
#include "runtime/input/Drag.h"

#include "runtime/device/Resets.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

struct DragState {
  std::weak_ptr<DisplayObject> object;
  Point offset;  // object position minus pointer, in the parent's space
  ListenerId leftStage;
  std::shared_ptr<int> listenerOwner;  // the stage listener lives only as long as the drag
};

DragState& drag() {
  static DragState state;
  static const OnReset onReset([] { stopDrag(); });
  return state;
}

Point pointerInParent(const DisplayObject& o, Point stagePoint) {
  return o.parent()->globalToLocal(stagePoint);
}

}  // namespace

void startDrag(const std::shared_ptr<DisplayObject>& object, bool lockCenter) {
  stopDrag();
  if (!object || object->parent() == nullptr) return;
  const Stage* stage = object->stage();
  if (stage == nullptr) return;
  auto& d = drag();
  const Point p = pointerInParent(*object, stage->pointer());
  if (lockCenter) object->setPosition(p.x, p.y);
  d.object = object;
  // Read after any centring, so lockCenter leaves a zero offset. Without it, an object at x 50
  // with the pointer at 40 stores 10, and a pointer move to 70 puts it at 80.
  d.offset = {object->x() - p.x, object->y() - p.y};
  d.listenerOwner = std::make_shared<int>();
  d.leftStage = object->removedFromStage().add(d.listenerOwner, [] { stopDrag(); });
}

void stopDrag() {
  auto& d = drag();
  // Must come before the state is cleared, since the listener's id is kept there.
  if (const auto o = d.object.lock()) o->removedFromStage().remove(d.leftStage);
  d = {};
}

std::shared_ptr<DisplayObject> draggedObject() {
  return drag().object.lock();
}

void moveDragTo(Point stagePoint) {
  const auto o = draggedObject();
  if (!o || o->parent() == nullptr) return;
  const Point p = pointerInParent(*o, stagePoint);
  const Point offset = drag().offset;
  o->setPosition(p.x + offset.x, p.y + offset.y);
}

}  // namespace rt
