#include "runtime/render/detail/OpaqueCovers.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/render/detail/InkBounds.h"

namespace rt {

namespace {

// Cairo rounds edges to the nearest 1/256 of a pixel, so an edge less than half a step inside a
// pixel lands on its border and leaves it whole; a little under half a step errs on the safe side.
constexpr double kEdgeSlack = 0.49 / 256;

// A single outline of four straight, upright sides that fills its own bounding box.
bool isUprightRectangle(const Path& path, Rect& box) {
  const auto& commands = path.commands();
  std::vector<Point> corners;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const PathCommand& c = commands[i];
    if (c.op == PathCommand::Op::Move && i != 0) return false;
    if (c.op == PathCommand::Op::Quad || c.op == PathCommand::Op::Cubic) return false;
    if (c.op == PathCommand::Op::Close) {
      if (i + 1 != commands.size()) return false;
      continue;
    }
    corners.push_back(c.p[0]);
  }
  if (corners.size() == 5 && corners[4].x == corners[0].x && corners[4].y == corners[0].y)
    corners.pop_back();
  if (corners.size() != 4) return false;
  double area = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Point a = corners[i], b = corners[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
    area += a.x * b.y - b.x * a.y;
  }
  double left = corners[0].x, top = corners[0].y, right = left, bottom = top;
  for (const Point& p : corners) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  box = Rect::of(left, top, right - left, bottom - top);
  return box.width > 0 && box.height > 0 && std::abs(area) / 2 == box.width * box.height;
}

bool paintsOpaque(const Path& path) {
  return path.fill.kind == Paint::Kind::Solid && path.fill.opacity >= 1 && path.opacity >= 1;
}

struct Walk {
  const DisplayObject& root;
  std::unordered_set<const DisplayObject*> masks;
  const OpaqueImages* images;
  std::vector<PixelRect> covers;

  void visit(const DisplayObject& o, const Matrix& parentToDevice) {
    // A fade, a mask or a scroll clip leaves what lies under showing through somewhere.
    if (!o.visible() || o.alpha() < 1 || masks.contains(&o) || o.mask() || o.scrollRect()) return;
    const Matrix m = parentToDevice * placedLocal(o, root);
    if (!usable(m)) return;
    if (const auto* shape = dynamic_cast<const Shape*>(&o); shape && m.b == 0 && m.c == 0)
      for (const Path& p : shape->paths())
        addCover(p, m);
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o);
        bitmap && images && placesWhole(m) && images->opaque(bitmap->image().get()))
      covers.push_back({static_cast<int>(m.tx), static_cast<int>(m.ty), bitmap->image()->width,
                        bitmap->image()->height});
    if (const auto* c = dynamic_cast<const Container*>(&o))
      for (const auto& child : c->children())
        visit(*child, m);
  }

  void addCover(const Path& path, const Matrix& m) {
    Rect box;
    if (!paintsOpaque(path) || !isUprightRectangle(path, box)) return;
    const Rect device = m.apply(box);
    const double left = std::ceil(device.left() - kEdgeSlack);
    const double top = std::ceil(device.top() - kEdgeSlack);
    const double right = std::floor(device.right() + kEdgeSlack);
    const double bottom = std::floor(device.bottom() + kEdgeSlack);
    if (!(right > left && bottom > top)) return;
    // No picture is this large; the limit keeps the corners within ints.
    static constexpr double kFar = 1 << 24;
    const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    covers.push_back(
        {whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)});
  }
};

}  // namespace

std::vector<PixelRect> opaqueCovers(const DisplayObject& root, const Matrix& toDevice,
                                    const OpaqueImages* images) {
  Walk walk{root, masksIn(root), images, {}};
  walk.visit(root, toDevice);
  return std::move(walk.covers);
}

}  // namespace rt
