#pragma once

#include <memory>
#include <optional>

#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"

// Puts a dressing piece into a container where the tool held it (a point in design units) at
// the given scale, glides it to (x, y) of the container in 0.5 s (sine in-out) and plays
// "sound.plaster".
void placePiece(rt::Container& container, const std::shared_ptr<rt::DisplayObject>& piece,
                rt::Point designPoint, double scale, rt::Point to);

// Where a piece lies as band `band` (from 0) of `bands` wrapped down a place: the bands from the
// top down, each as wide as the place at least and tall enough that the bands close up over it.
// The place is in the piece's container, `own` the piece's bounds in its own units. None when
// either has no size.
struct BandLay {
  double scale;
  rt::Point to;
};
std::optional<BandLay> bandLay(const rt::Rect& place, const rt::Rect& own, int band, int bands);
