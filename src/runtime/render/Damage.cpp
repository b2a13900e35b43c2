/*
 * Compares the objects drawn in this frame with the records of the last one and turns the
 * differences into tiles, then into rectangles. update() sends a Walk down the tree, which gathers
 * transform, opacity, tint and clips on the way and marks the ink of objects whose record differs.
 * Records the walk did not renew are marked afterwards, then the new ones replace them. Size, grid
 * and cleared tiles must be set before the walk, since mark() reads them.
 */
#include "runtime/render/Damage.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/render/detail/ColorTint.h"
#include "runtime/render/detail/InkBounds.h"
#include "runtime/render/detail/LookHash.h"
#include "runtime/render/detail/ReachCache.h"

namespace rt {

// Defined here, where ReachCache is a complete type, as the unique_ptr needs to destroy it.
DamageTracker::DamageTracker() : reach_(std::make_unique<ReachCache>()) {}
DamageTracker::~DamageTracker() = default;
DamageTracker::DamageTracker(DamageTracker&&) noexcept = default;
DamageTracker& DamageTracker::operator=(DamageTracker&&) noexcept = default;

// A picture without pixels gets no rectangle, so none() holds although whole is set.
Damage Damage::all(int width, int height) {
  Damage d;
  d.width = width;
  d.height = height;
  if (width > 0 && height > 0) d.rects.push_back({0, 0, width, height});
  d.whole = true;
  return d;
}

// Adding areas gives the share only because the rectangles do not overlap.
double Damage::share() const {
  if (width <= 0 || height <= 0) return 0;
  double area = 0;
  for (const PixelRect& r : rects)
    area += static_cast<double>(r.width) * r.height;
  return area / (static_cast<double>(width) * height);
}

PixelRect Damage::bounds() const {
  if (rects.empty()) return {};
  int left = width, top = height, right = 0, bottom = 0;
  for (const PixelRect& r : rects) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return {left, top, right - left, bottom - top};
}

struct DamageTracker::Walk {
  DamageTracker& tracker;
  const DisplayObject& root;
  std::unordered_set<const DisplayObject*> masks;
  std::unordered_map<const DisplayObject*, Record> seen;

  Matrix localOf(const DisplayObject& o) const { return placedLocal(o, root); }

  void visit(const DisplayObject& o, const Matrix& parentToDevice, double opacity,
             const ColorTint& tint, std::uint64_t clips) {
    // Leaves out the whole subtree, so its objects get no new record and update() marks their old
    // ink as gone.
    if (!o.visible() || o.alpha() <= 0 || masks.contains(&o)) return;
    const Matrix m = parentToDevice * localOf(o);
    if (!usable(m)) return;
    const ColorTint t = tint.after(ColorTint::of(o.colorMultiplier(), o.tint()));
    const double a = opacity * std::min(o.alpha(), 1.0);
    // Passed on to the children, so a changed mask or scroll rectangle alters the look of the
    // descendants it clips too.
    std::uint64_t c = clips;
    if (o.mask()) c = mix(c, maskLook(o, *o.mask(), root, parentToDevice));
    if (const auto& sr = o.scrollRect()) c = mix(mix(c, m), *sr);

    const auto* shape = dynamic_cast<const Shape*>(&o);
    if (const Rect ink = shape ? tracker.reach_->reachOf(*shape) : inkOf(o); !ink.empty) {
      const Rect device = m.apply(ink);
      // Antialiasing reaches a pixel past the outline; one more covers rounding.
      const Record now{o.revision(), mix(mix(mix(c, m), a), t),
                       Rect::of(device.x - 2, device.y - 2, device.width + 4, device.height + 4)};
      const auto before = tracker.records_.find(&o);
      if (before == tracker.records_.end()) {
        tracker.mark(now.ink);
      } else if (before->second.revision != now.revision || before->second.look != now.look) {
        tracker.mark(before->second.ink);
        tracker.mark(now.ink);
      }
      seen.emplace(&o, now);
    }
    if (const auto* container = dynamic_cast<const Container*>(&o))
      for (const auto& child : container->children())
        visit(*child, m, a, t, c);
  }
};

void DamageTracker::mark(const Rect& deviceInk) {
  // The negated comparisons also turn away NaN edges, which must not reach the integer cast below.
  if (deviceInk.empty || !(deviceInk.right() > 0) || !(deviceInk.bottom() > 0) ||
      !(deviceInk.left() < width_) || !(deviceInk.top() < height_))
    return;
  const auto tile = [](double v, int count) {
    // The inner clamp keeps huge edges within int range. Ink from 60 to 130 marks tiles 0 to 2.
    return std::clamp(static_cast<int>(std::floor(std::clamp(v, 0.0, 1e9) / kTile)), 0, count - 1);
  };
  const int x0 = tile(deviceInk.left(), columns_), x1 = tile(deviceInk.right(), columns_);
  const int y0 = tile(deviceInk.top(), rows_), y1 = tile(deviceInk.bottom(), rows_);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      tiles_[static_cast<std::size_t>(y * columns_ + x)] = 1;
}

Damage DamageTracker::update(const DisplayObject& root, const Matrix& toDevice, int width,
                             int height) {
  Damage damage;
  damage.width = width;
  damage.height = height;
  if (width <= 0 || height <= 0) return damage;
  const bool same = started_ && toDevice == toDevice_ && width == width_ && height == height_;
  if (same && displayRevision() == revision_) return damage;

  if (!same) records_.clear();
  started_ = true;
  revision_ = displayRevision();
  toDevice_ = toDevice;
  width_ = width;
  height_ = height;
  columns_ = (width + kTile - 1) / kTile;
  rows_ = (height + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(columns_ * rows_), 0);

  Walk walk{*this, root, masksIn(root), {}};
  walk.visit(root, toDevice, 1, {}, 0);
  // The kept pointers serve only as keys here and are not followed, since their objects may no
  // longer exist.
  for (const auto& [object, record] : records_)
    if (!walk.seen.contains(object)) mark(record.ink);
  records_ = std::move(walk.seen);
  reach_->endFrame();
  // The walk had to run even so: its records are what the next frame is compared with.
  if (!same) return Damage::all(width, height);

  // Runs of damaged tiles along each row of tiles, grown downward while the row below has the
  // same run.
  std::vector<PixelRect> open;
  for (int y = 0; y < rows_; ++y) {
    std::vector<PixelRect> runs;
    for (int x = 0; x < columns_; ++x) {
      if (!tiles_[static_cast<std::size_t>(y * columns_ + x)]) continue;
      int end = x;
      while (end + 1 < columns_ && tiles_[static_cast<std::size_t>(y * columns_ + end + 1)])
        ++end;
      const int left = x * kTile, top = y * kTile;
      // Tiles at the right and bottom edges are cut to the picture: at width 100 the second column
      // is 36 pixels wide.
      runs.push_back({left, top, std::min((end + 1) * kTile, width) - left,
                      std::min(top + kTile, height) - top});
      x = end;
    }
    std::vector<PixelRect> next;
    for (PixelRect run : runs) {
      const auto above = std::find_if(open.begin(), open.end(), [&](const PixelRect& r) {
        return r.x == run.x && r.width == run.width && r.y + r.height == run.y;
      });
      // A run at x 64, 128 wide, in tile rows 0 and 1 becomes one rectangle 128 high. Erasing the
      // upper one keeps it from being output as well.
      if (above != open.end()) {
        run.height += run.y - above->y;
        run.y = above->y;
        open.erase(above);
      }
      next.push_back(run);
    }
    // What is still in open was not continued by this row, so it is finished.
    damage.rects.insert(damage.rects.end(), open.begin(), open.end());
    open = std::move(next);
  }
  damage.rects.insert(damage.rects.end(), open.begin(), open.end());
  // In a 640 by 640 picture of 100 tiles, 25 damaged tiles stay rectangles and 26 make it whole.
  if (damage.share() > kWholeShare) return Damage::all(width, height);
  return damage;
}

}  // namespace rt
