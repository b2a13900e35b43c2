#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/Shape.h"
#include "runtime/image/CairoHandles.h"
#include "runtime/render/detail/ColorTint.h"

namespace rt {

// Keeps the drawn pixels of shapes that look the same from frame to frame. A shape whose paths,
// opacity, tint and transform (up to a whole-pixel move) match the frame before is painted from
// its picture (gradients excepted) instead of being rasterised again, which gives the same pixels.
// The opacity is painted into the picture: fading a picture afterwards rounds differently. Pictures
// of shapes that were not drawn in a frame are let go at its end.
class ShapeCache {
 public:
  // Paints the shape from its picture and returns true, or returns false: then the caller
  // draws it itself.
  bool draw(cairo_t* cr, const Shape& shape, const Matrix& toDevice, double opacity,
            const ColorTint& tint);
  void endFrame();

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> owner;  // a new shape at the same address is not this one
    std::uint64_t signature = 0;
    Matrix placement;  // toDevice with its translation cut to the fraction of a pixel
    CairoSurface picture;
    int left = 0, top = 0;  // the picture's corner from the whole-pixel part of the translation
    std::uint64_t lastFrame = 0;
  };
  std::unordered_map<const Shape*, Entry> entries_;
  std::uint64_t frame_ = 1;
};

}  // namespace rt
