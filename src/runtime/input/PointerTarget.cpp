#include "runtime/input/PointerTarget.h"

#include <algorithm>

namespace rt {

namespace {

enum class Found { Miss, Drawn, Target };

struct Search {
  const Stage& stage;
  Point stagePoint;
  const DisplayObject* target = nullptr;

  // The press box or the bounds, in stage pixels, grown about their centre to a fingertip when
  // asked; nothing for an object that shows no content.
  bool inPressRegion(const DisplayObject& o) const {
    if (!o.pressBox() && !o.fingertip()) return false;
    const Rect bounds = o.getBounds(&stage);
    if (bounds.empty) return false;
    Rect r = o.pressBox() ? o.transformTo(&stage).apply(*o.pressBox()) : bounds;
    if (o.fingertip()) {
      const double side = stage.fingertipPixels();
      const double grow = std::max(0.0, side - r.width), rise = std::max(0.0, side - r.height);
      r = Rect::of(r.x - grow / 2, r.y - rise / 2, r.width + grow, r.height + rise);
      // What grew past the screen's edge is moved back onto it, never off the object itself.
      const double w = stage.stageWidth(), h = stage.stageHeight();
      if (r.x < 0) r.x += std::min(-r.x, grow / 2);
      if (r.right() > w) r.x -= std::min(r.right() - w, grow / 2);
      if (r.y < 0) r.y += std::min(-r.y, rise / 2);
      if (r.bottom() > h) r.y -= std::min(r.bottom() - h, rise / 2);
    }
    return r.contains(stagePoint);
  }

  // `local` is the point in the object's own space.
  Found visit(const DisplayObject& o, Point local, bool childrenMayTake) {
    if (!o.visible() || o.isMask() || o.pointerThrough()) return Found::Miss;
    if (const auto& sr = o.scrollRect();
        sr && !Rect::of(sr->x, sr->y, sr->width, sr->height).contains(local))
      return Found::Miss;
    if (!o.maskAdmits(stagePoint)) return Found::Miss;
    const bool takes = o.mouseEnabled() && childrenMayTake;
    bool drawn = false;
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
      const bool mayTake = childrenMayTake && c->mouseChildren();
      const auto& children = c->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Matrix m = (*it)->localMatrix();
        if (m.determinant() == 0) continue;
        const Found f = visit(**it, m.inverted().apply(local), mayTake);
        if (f == Found::Target) return f;
        drawn = drawn || f == Found::Drawn;
      }
    }
    drawn = drawn || o.hitsContent(local) || (takes && inPressRegion(o));
    if (!drawn) return Found::Miss;
    if (!takes) return Found::Drawn;
    target = &o;
    return Found::Target;
  }
};

}  // namespace

std::shared_ptr<DisplayObject> findPointerTarget(Stage& stage, Point stagePoint) {
  Search search{stage, stagePoint};
  const Matrix m = stage.localMatrix();
  if (m.determinant() != 0 &&
      search.visit(stage, m.inverted().apply(stagePoint), true) == Found::Target)
    return std::const_pointer_cast<DisplayObject>(search.target->shared_from_this());
  return stage.shared_from_this();
}

}  // namespace rt
