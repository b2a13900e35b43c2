/*
 * Works out where the objects of a display tree can put ink, and under which transform, before
 * anything is drawn. The bounds are in each object's own space and err on the large side; placing
 * them on the device is left to the caller.
 */
#include "runtime/render/detail/InkBounds.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Text.h"

namespace rt {

bool usable(const Matrix& m) {
  const double det = m.determinant();
  // A NaN determinant passes the test against zero, so the finite check is what rejects it.
  return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

Rect reachOf(const Shape& shape) {
  Rect r;
  double stroke = 0;
  for (const Path& p : shape.paths()) {
    for (const PathCommand& c : p.commands()) {
      const int points = c.op == PathCommand::Op::Cubic   ? 3
                         : c.op == PathCommand::Op::Quad  ? 2
                         : c.op == PathCommand::Op::Close ? 0
                                                          : 1;
      for (int i = 0; i < points; ++i)
        r.include(c.p[i]);
    }
    // The widest reach of any path pads the whole shape: a mitred stroke of width 4 adds 20 on
    // every side, a round one 4.
    if (p.stroke.paint.paints())
      stroke = std::max(stroke, p.stroke.width * (p.stroke.join == LineJoin::Miter ? 5.0 : 1.0));
  }
  // Returned before padding, so a shape without points gains no area from its stroke.
  if (r.empty) return r;
  return Rect::of(r.x - stroke, r.y - stroke, r.width + 2 * stroke, r.height + 2 * stroke);
}

namespace {

void collectMasks(const DisplayObject& o, std::unordered_set<const DisplayObject*>& masks) {
  // Only children are walked, so a mask's own subtree is searched only where it hangs in this
  // tree.
  if (o.mask()) masks.insert(o.mask().get());
  if (const auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children())
      collectMasks(*child, masks);
}

}  // namespace

std::unordered_set<const DisplayObject*> masksIn(const DisplayObject& root) {
  std::unordered_set<const DisplayObject*> masks;
  collectMasks(root, masks);
  return masks;
}

Matrix placedLocal(const DisplayObject& object, const DisplayObject& root) {
  if (&object != &root) return object.localMatrix();
  const auto& sr = object.scrollRect();
  // A scroll rectangle at (10, 0) moves the content 10 to the left, bringing its corner to the
  // origin.
  return sr ? Matrix::translation(-sr->x, -sr->y) : Matrix{};
}

Rect inkOf(const DisplayObject& object) {
  if (const auto* shape = dynamic_cast<const Shape*>(&object)) return reachOf(*shape);
  if (const auto* text = dynamic_cast<const Text*>(&object)) {
    const Rect lines = text->contentBounds();
    if (lines.empty) return lines;
    // Accents, descenders and side bearings may reach past the measured lines.
    const double room = std::abs(text->fontSize()) * 0.5;
    return Rect::of(lines.x - room, lines.y - room, lines.width + 2 * room,
                    lines.height + 2 * room);
  }
  if (dynamic_cast<const Bitmap*>(&object)) return object.contentBounds();
  // A plain container has no ink of its own; its children must be asked separately.
  return {};
}

}  // namespace rt
