#pragma once

#include <memory>

#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"

namespace rt {

// Which object a press, move or release at a stage point is for. Promises:
// - only what is drawn can be hit: hidden objects (or with a hidden ancestor), masks, content
//   outside its object's mask or scroll rectangle, objects scaled to nothing and objects that let
//   the pointer through (with all inside them) are passed over;
//   alpha 0 is still hit;
// - an object takes events when its mouseEnabled is on and no ancestor has mouseChildren off;
// - the search runs from the top of the tree down; the first object that takes events and has
//   drawn content under the point, its own or any descendant's (those that take no events
//   included), is the target; content of objects that take no events lets the search go on
//   beneath it, so a layer with input off lets presses through;
// - an object that takes events is also hit within its press box and, when it asks for a
//   fingertip, within a fingertip-sized box about its centre (moved onto the stage where it would
//   reach past an edge, as far as the object's own bounds allow), while it shows any content;
// - the stage is the target when nothing else is.
std::shared_ptr<DisplayObject> findPointerTarget(Stage& stage, Point stagePoint);

}  // namespace rt
