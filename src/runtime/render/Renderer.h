#pragma once

#include <cairo.h>

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"
#include "runtime/render/ShapeCache.h"

namespace rt {

// Draws display trees with Cairo. Promises:
// - the object is drawn in its own space under `toDevice` (its own x, y, scale, rotation and
//   skew are not applied; its alpha, tint, mask and scroll rectangle are), over what is there;
// - hidden objects and objects at alpha 0 draw nothing, neither do masks: a mask's drawn
//   geometry (at full opacity, whatever its paints and alpha) clips the object it masks;
// - a mask is placed by its own transform in its parent's space, or in the masked object's
//   parent space when it has no parent;
// - a translucent object with overlapping parts is composed first and then faded as one;
// - tints (channel·(1 − a) + tint·a) of nested objects compose, the innermost first;
// - objects whose transform collapses to nothing (scale 0) or is not finite draw nothing.
class Renderer {
 public:
  enum class Cache { None, Shapes };
  // A host that draws the same tree every frame keeps shape pictures between frames (see
  // ShapeCache); a one-off picture has no use for them.
  explicit Renderer(Cache cache = Cache::None);

  void draw(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice);
  // Draws into a picture the caller owns (the window's frame, for instance).
  void draw(Image& target, const DisplayObject& object, const Matrix& toDevice);

 private:
  std::unique_ptr<ShapeCache> shapes_;
};

}  // namespace rt
