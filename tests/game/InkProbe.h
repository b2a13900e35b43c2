#pragma once

#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/RenderToImage.h"

// Whether an object, drawn as it stands, puts visible ink within `radius` of a point given in
// the space of `space` (a unit of that space is a pixel of the probe). Transparent hit shapes
// and hidden children draw nothing, so they do not count.
inline bool inkNear(const rt::DisplayObject& object, const rt::DisplayObject& space, rt::Point at,
                    double radius) {
  const int r = static_cast<int>(std::ceil(radius));
  const int size = 2 * r + 1;
  const rt::Matrix toProbe =
      rt::Matrix::translation(r - at.x, r - at.y) * object.transformTo(&space);
  const auto picture = rt::renderToImage(object, size, size, 0, toProbe);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (std::hypot(x - r, y - r) > radius) continue;
      if ((picture->at(x, y) >> 24) > 96) return true;
    }
  return false;
}

// Whether the object draws anything at all, wherever it stands.
inline bool drawsInk(const rt::DisplayObject& object) {
  const rt::Rect b = object.getBounds(&object);
  const int w = static_cast<int>(std::ceil(b.width)) + 2;
  const int h = static_cast<int>(std::ceil(b.height)) + 2;
  if (w <= 2 || h <= 2) return false;
  const auto picture =
      rt::renderToImage(object, w, h, 0, rt::Matrix::translation(1 - b.x, 1 - b.y));
  for (const auto pixel : picture->pixels)
    if ((pixel >> 24) > 16) return true;
  return false;
}
