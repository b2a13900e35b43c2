#pragma once

#include <unordered_set>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Shape.h"

namespace rt {

// Whether a transform can be drawn under: it neither collapses to nothing nor leaves the
// finite numbers.
bool usable(const Matrix& m);

// Where a shape can put ink, in its own space: a curve stays inside its control points, and a
// mitred corner reaches up to five line widths out (Cairo's miter limit is ten).
Rect reachOf(const Shape& shape);

// The masks of a tree's objects: drawn only as masks, never in their own place.
std::unordered_set<const DisplayObject*> masksIn(const DisplayObject& root);

// An object's transform as drawn under `root`: the root is drawn in its own space, so only the
// scroll shift of its own transform applies to it.
Matrix placedLocal(const DisplayObject& object, const DisplayObject& root);

// Where an object's own content (its children left out) can put ink, in its own space: a
// shape's reach, a picture's rectangle, a text's lines with room for glyphs that overhang them.
Rect inkOf(const DisplayObject& object);

}  // namespace rt
