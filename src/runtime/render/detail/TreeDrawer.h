#pragma once

#include <cairo.h>

#include <optional>
#include <unordered_set>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/detail/ColorTint.h"
#include "runtime/render/detail/OpaqueImages.h"
#include "runtime/render/detail/ReachCache.h"
#include "runtime/render/detail/ShapeCache.h"
#include "runtime/render/detail/Stamps.h"
#include "runtime/render/detail/SubtreePictures.h"
#include "runtime/render/detail/TextPictures.h"

namespace rt {

// A quarter-pixel flattening error cannot be seen and spares a fifth of the frame.
inline constexpr double kDrawTolerance = 0.25;

// How an object's content and children are drawn.
struct DrawState {
  Matrix toDevice;  // from the object's own space (from its parent's space for a parent's state)
  double opacity = 1;
  ColorTint tint;
  bool geometryOnly = false;  // a mask: shapes at full opacity, untinted
};

// Where and how one object is drawn under its parent's state: its content and children under
// `state`; a group (a mask, or a fade over overlapping parts) is composed apart and faded by
// `fade` afterwards.
struct Placement {
  DrawState state;
  double fade = 1;
  bool masked = false;
  bool group = false;
};

// What every drawer of one frame shares; only read while the bands draw.
struct FrameParts {
  const DisplayObject& root;
  const std::unordered_set<const DisplayObject*>& masks;
  TextPictures& texts;
  const ReachCache& reach;
  const SubtreePictures* pictures;  // subtrees composited from pictures this frame, or none
  const Stamps* stamps;             // children copied from pictures of their looks, or none
  const OpaqueImages* opaque;       // pictures known to be opaque, or none
};

// The placement of an object drawn under its parent's state, or none when it draws nothing. A
// mask's own visible flag does not matter (masks are often hidden so that they stay undrawn
// elsewhere); its descendants' flags do.
std::optional<Placement> placementOf(const DisplayObject& o, const DrawState& parent,
                                     const FrameParts& parts, bool maskTop = false);

class Bitmap;
class Text;

// Draws a display tree, or a part of it, into a Cairo context clipped to one band.
class TreeDrawer {
 public:
  TreeDrawer(cairo_t* cr, const FrameParts& parts, ShapeCache* shapes, const Rect& band,
             const Rect& target);

  void drawRoot(const Matrix& toDevice);
  // An object's own content and its children, what a picture of its subtree holds.
  void drawContent(const DisplayObject& o, const DrawState& s);

 private:
  void drawObject(const DisplayObject& o, const DrawState& parent, bool maskTop = false);
  void drawChildren(const Container& c, const DrawState& s);
  void drawMask(const DisplayObject& masked, const DisplayObject& mask,
                const Matrix& maskedParentToDevice);
  void drawText(const Text& text, const DrawState& s);
  void drawBitmap(const Bitmap& bitmap, const DrawState& s);
  void composite(const SubtreePictures::Planned& planned, const Placement& p);
  bool meetsBand(const Shape& shape, const Matrix& toDevice) const;

  cairo_t* cr_;
  const FrameParts& parts_;
  ShapeCache* shapes_;
  Rect band_;
  Rect target_;  // the whole picture, which text coverage never needs to pass
};

}  // namespace rt
