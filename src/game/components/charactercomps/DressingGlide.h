#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"

// Puts a dressing piece into a container where the tool held it (a point in design units) at
// the given scale, glides it to (x, y) of the container in 0.5 s (sine in-out) and plays
// "sound.plaster".
void placePiece(rt::Container& container, const std::shared_ptr<rt::DisplayObject>& piece,
                rt::Point designPoint, double scale, rt::Point to);
