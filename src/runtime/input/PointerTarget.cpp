#include "runtime/input/PointerTarget.h"

namespace rt {

namespace {

enum class Found { Miss, Drawn, Target };

struct Search {
  Point stagePoint;
  const DisplayObject* target = nullptr;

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
    drawn = drawn || o.hitsContent(local);
    if (!drawn) return Found::Miss;
    if (!takes) return Found::Drawn;
    target = &o;
    return Found::Target;
  }
};

}  // namespace

std::shared_ptr<DisplayObject> findPointerTarget(Stage& stage, Point stagePoint) {
  Search search{stagePoint};
  const Matrix m = stage.localMatrix();
  if (m.determinant() != 0 &&
      search.visit(stage, m.inverted().apply(stagePoint), true) == Found::Target)
    return std::const_pointer_cast<DisplayObject>(search.target->shared_from_this());
  return stage.shared_from_this();
}

}  // namespace rt
