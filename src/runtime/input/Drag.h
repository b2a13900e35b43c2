#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"

namespace rt {

// The one drag of the process: an object whose origin follows the pointer. Promises:
// - startDrag keeps the offset between the pointer and the object's position at its start, or,
//   with lockCenter, puts the object's origin under the pointer at once;
// - positions are set in the parent's space, whatever the object's input flags and whether the
//   pointer is down;
// - a new drag ends the old one; stopDrag ends it; so does the object leaving the stage;
// - an object that is not on the stage cannot be dragged.
void startDrag(const std::shared_ptr<DisplayObject>& object, bool lockCenter = false);
void stopDrag();
// The object being dragged, or null.
std::shared_ptr<DisplayObject> draggedObject();
// Moves the dragged object after the pointer went to this stage point (the pointer input calls
// it on every press, move and release, before it looks for a target).
void moveDragTo(Point stagePoint);

}  // namespace rt
