/*
 * Draws many small children by copying prerendered pixels. prepare walks the tree before drawing
 * starts; for a child with a nonzero look, place rounds its scale and angle to a key, paints a
 * cell if that key is new, and records the device corner in the container's run. StampWriter then
 * blends those cells straight into the image surface behind a Cairo context. Stamps point into
 * cells_, whose elements keep their addresses when the map grows, and endFrame spares cells used
 * in the current frame, so a run is good only for the frame it was prepared in.
 */
#include "runtime/render/detail/Stamps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/image/CairoHandles.h"
#include "runtime/render/detail/InkBounds.h"

namespace rt {

namespace {

constexpr int kSizesPerOctave = 16;
constexpr double kMaxRadius = 32;
constexpr double kTurn = 2 * std::numbers::pi;

// Where a look and its children can put ink, in the space `m` maps its own space to.
Rect subtreeInk(const DisplayObject& o, const Matrix& m, const DisplayObject& look) {
  Rect ink;
  if (const Rect own = inkOf(o); !own.empty) ink = m.apply(own);
  if (const auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children())
      ink = ink.united(subtreeInk(*child, m * placedLocal(*child, look), look));
  return ink;
}

double reachFromOrigin(const Rect& r) {
  if (r.empty) return 0;
  // The farthest corner joins the larger extent on each axis: -3 to 1 by -4 to 2 gives hypot(3, 4)
  // = 5.
  const double x = std::max(std::abs(r.left()), std::abs(r.right()));
  const double y = std::max(std::abs(r.top()), std::abs(r.bottom()));
  return std::hypot(x, y);
}

// Enough angles that the rim of a look `radius` pixels out moves at most half a pixel when
// turned to the nearest one.
int anglesFor(double radius) {
  // A reach of 10 gives ceil(62.8) = 63 angles, and half a step of 2 pi / 63 moves the rim 0.499
  // pixels. The lower limit also keeps place from taking a remainder by zero when the reach is 0.
  return std::clamp(static_cast<int>(std::ceil(kTurn * radius)), 8, 256);
}

}  // namespace

std::size_t Stamps::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.look * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.size)) * 0xC2B2AE3D27D4EB4Full;
  h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.angle)) << 32;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void Stamps::prepare(const DisplayObject& root, const Matrix& toDevice, const Painter& paint) {
  walk(root, toDevice, root, paint);
}

void Stamps::walk(const DisplayObject& o, const Matrix& parentToDevice, const DisplayObject& root,
                  const Painter& paint) {
  if (!o.visible() || o.alpha() <= 0 || (o.isMask() && &o != &root)) return;
  const Matrix m = parentToDevice * placedLocal(o, root);
  if (!usable(m)) return;
  const auto* c = dynamic_cast<const Container*>(&o);
  if (!c) return;
  const auto& children = c->children();
  Run* run = nullptr;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const DisplayObject& child = *children[i];
    // A child with a look is not walked into: its whole subtree goes into its cell.
    const std::uint64_t look = c->childLook(child);
    if (!look) {
      walk(child, m, root, paint);
      continue;
    }
    if (!run) {
      // This pointer survives the recursive walks that add runs, since unordered_map never moves
      // its elements. Slots start empty for all children, so index i matches the child list and
      // children without a look fall back to the usual drawing.
      run = &runs_[c];
      run->toDevice = m;
      run->frame = frame_;
      run->stamps.assign(children.size(), {});
    }
    run->stamps[i] = place(child, look, m, paint);
  }
}

Stamps::Stamp Stamps::place(const DisplayObject& child, std::uint64_t look, const Matrix& toDevice,
                            const Painter& paint) {
  Stamp stamp{&child, nullptr, 0, 0};
  if (child.mask() || child.scrollRect()) return stamp;
  const Matrix m = toDevice * child.localMatrix();
  // Only a turn and an even scale: a shear or a mirror has no picture.
  const double scale = std::hypot(m.a, m.b);
  // A pure turn and even scale has a = d and b = -c; a mirror such as a = -1, d = 1 fails. The
  // negated comparison turns away NaN as well.
  if (!(scale > 0) || !usable(m) || std::abs(m.a - m.d) > 1e-9 * scale ||
      std::abs(m.b + m.c) > 1e-9 * scale)
    return stamp;
  // Measured once per look in its own units, from whichever child comes first, so children sharing
  // a look must share their content.
  auto radius = radii_.find(look);
  if (radius == radii_.end())
    radius = radii_.emplace(look, reachFromOrigin(subtreeInk(child, Matrix{}, child))).first;

  // Scale 1.5 gives 16 * log2(1.5) = 9.36, so size 9 and a shown scale of 1.477; rounding is off
  // by at most 2.2 percent.
  const int size = static_cast<int>(std::lround(kSizesPerOctave * std::log2(scale)));
  const double shown = std::exp2(static_cast<double>(size) / kSizesPerOctave);
  const double reach = shown * radius->second;
  if (!(reach <= kMaxRadius)) return stamp;
  const int angles = anglesFor(reach);
  // With 63 angles a turn of -90 degrees is -15.75 steps, rounded to -16 and wrapped to 47.
  int angle = static_cast<int>(std::lround(std::atan2(m.b, m.a) / kTurn * angles)) % angles;
  if (angle < 0) angle += angles;

  // The angle count needs no place in the key, since look and size already determine it.
  const Key key{look, size, angle};
  auto cell = cells_.find(key);
  if (cell == cells_.end()) {
    const double turn = kTurn * angle / angles;
    const Matrix shape{shown * std::cos(turn),
                       shown * std::sin(turn),
                       -shown * std::sin(turn),
                       shown * std::cos(turn),
                       0,
                       0};
    const Rect ink = subtreeInk(child, shape, child);
    // A look without ink still gets a cell, of zero size, so later stamps find it and draw
    // nothing.
    Cell made;
    if (!ink.empty) {
      made.left = static_cast<int>(std::floor(ink.left())) - 1;
      made.top = static_cast<int>(std::floor(ink.top())) - 1;
      made.width = static_cast<int>(std::ceil(ink.right())) + 1 - made.left;
      made.height = static_cast<int>(std::ceil(ink.bottom())) + 1 - made.top;
    }
    if (made.width > 0 && made.height > 0) {
      Image picture(made.width, made.height, 0);
      {
        CairoSurface surface = surfaceOver(picture);
        CairoContext cr(cairo_create(surface.get()));
        Matrix toCell = shape;
        toCell.tx = -made.left;
        toCell.ty = -made.top;
        paint(cr.get(), child, toCell, Rect::of(0, 0, made.width, made.height));
        cairo_surface_flush(surface.get());
      }
      made.pixels = std::move(picture.pixels);
    }
    bytes_ += made.pixels.size() * sizeof(std::uint32_t);
    cell = cells_.emplace(key, std::move(made)).first;
  }
  cell->second.lastFrame = frame_;
  stamp.cell = &cell->second;
  // floor(v + 0.5) rounds halves upward on both sides of zero, so -0.5 and 0.5 land on 0 and 1;
  // lround would give -1 and 1 and widen that gap.
  stamp.x = static_cast<int>(std::floor(m.tx + 0.5)) + cell->second.left;
  stamp.y = static_cast<int>(std::floor(m.ty + 0.5)) + cell->second.top;
  return stamp;
}

const Stamps::Run* Stamps::runOf(const Container& container, const Matrix& toDevice) const {
  const auto it = runs_.find(&container);
  if (it == runs_.end() || it->second.frame != frame_ || !(it->second.toDevice == toDevice))
    return nullptr;
  return &it->second;
}

void Stamps::endFrame() {
  // Runs are kept for their storage; a run not prepared this frame belongs to no one.
  std::erase_if(runs_, [&](const auto& entry) { return entry.second.frame != frame_; });
  if (bytes_ > kCapBytes) {
    std::vector<std::pair<std::uint64_t, Key>> ages;
    ages.reserve(cells_.size());
    for (const auto& [key, cell] : cells_)
      ages.emplace_back(cell.lastFrame, key);
    // Oldest first, down to three quarters of the cap (8 MiB to 6 MiB) so that eviction does not
    // run again on the next few cells. Cells of this frame end the loop, even if the total is
    // still above.
    std::sort(ages.begin(), ages.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [age, key] : ages) {
      if (bytes_ <= kCapBytes * 3 / 4 || age == frame_) break;
      const auto it = cells_.find(key);
      bytes_ -= it->second.pixels.size() * sizeof(std::uint32_t);
      cells_.erase(it);
    }
  }
  ++frame_;
}

bool StampWriter::open() {
  if (opened_) return true;
  if (failed_) return false;
  // Set ahead of the checks so that any early return leaves it set and later draws give up at
  // once; success clears it.
  failed_ = true;
  surface_ = cairo_get_group_target(cr_);
  if (cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32)
    return false;
  // Worked out once and kept across pauses, so the context's clip and target must stay the same
  // for the writer's life.
  if (clip_.empty()) {
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(surface_, &dx, &dy);
    offsetX_ = static_cast<int>(dx), offsetY_ = static_cast<int>(dy);
    if (offsetX_ != dx || offsetY_ != dy) return false;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr_);
    cairo_restore(cr_);
    const bool listed = list->status == CAIRO_STATUS_SUCCESS;
    const int width = cairo_image_surface_get_width(surface_);
    const int height = cairo_image_surface_get_height(surface_);
    for (int i = 0; listed && i < list->num_rectangles; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      const double right = r.x + r.width, bottom = r.y + r.height;
      if (r.x != std::floor(r.x) || r.y != std::floor(r.y) || right != std::floor(right) ||
          bottom != std::floor(bottom)) {
        clip_.clear();
        break;
      }
      const int l = std::max(0, static_cast<int>(r.x) + offsetX_);
      const int t = std::max(0, static_cast<int>(r.y) + offsetY_);
      const int rr = std::min(width, static_cast<int>(right) + offsetX_);
      const int b = std::min(height, static_cast<int>(bottom) + offsetY_);
      if (rr > l && b > t) clip_.push_back({l, t, rr - l, b - t});
    }
    const bool whole = listed && (list->num_rectangles == 0 || !clip_.empty());
    cairo_rectangle_list_destroy(list);
    // Nothing listed is a clip that hides everything, or one that is not made of rectangles.
    if (!whole || clip_.empty()) return false;
    clipBounds_ = clip_.front();
    for (const PixelRect& r : clip_) {
      const int right = std::max(clipBounds_.x + clipBounds_.width, r.x + r.width);
      const int bottom = std::max(clipBounds_.y + clipBounds_.height, r.y + r.height);
      clipBounds_.x = std::min(clipBounds_.x, r.x), clipBounds_.y = std::min(clipBounds_.y, r.y);
      clipBounds_.width = right - clipBounds_.x, clipBounds_.height = bottom - clipBounds_.y;
    }
  }
  // Cairo requires a flush before its pixels are touched directly; pause marks them dirty
  // afterwards and closes the writer, so the next draw flushes again and takes in what Cairo drew
  // between.
  cairo_surface_flush(surface_);
  data_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
  stride_ = cairo_image_surface_get_stride(surface_) / 4;
  if (!data_) return false;
  failed_ = false;
  opened_ = true;
  return true;
}

void StampWriter::pause() {
  if (written_) cairo_surface_mark_dirty(surface_);
  written_ = false;
  opened_ = false;
}

bool StampWriter::draw(std::size_t index, const DisplayObject& child, double opacity,
                       const ColorTint& tint) {
  if (!run_ || index >= run_->stamps.size()) return false;
  const Stamps::Stamp& stamp = run_->stamps[index];
  if (stamp.child != &child || !stamp.cell || !child.visible() || child.alpha() <= 0) return false;
  if (!open()) return false;
  const Stamps::Cell& cell = *stamp.cell;
  const int cellX = stamp.x + offsetX_, cellY = stamp.y + offsetY_;
  if (cellX >= clipBounds_.x + clipBounds_.width || cellY >= clipBounds_.y + clipBounds_.height ||
      cellX + cell.width <= clipBounds_.x || cellY + cell.height <= clipBounds_.y)
    return true;
  const ColorTint t = tint.after(ColorTint::of(child.colorMultiplier(), child.tint()));
  const double keep[] = {t.keepB, t.keepG, t.keepR}, offset[] = {t.b, t.g, t.r};
  // Checked before any pixel is written, so a false return never leaves half a stamp. The order
  // blue, green, red matches shifts of 0, 8 and 16.
  for (int c = 0; c < 3; ++c)
    if (!(keep[c] >= 0 && keep[c] <= 1 && offset[c] >= 0 && offset[c] <= 1)) return false;

  const double fade = std::clamp(opacity * std::min(child.alpha(), 1.0), 0.0, 1.0);
  // 1.0 becomes 256, so full strength followed by the shift by 8 leaves a channel as it was.
  const auto fixed = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 256)); };
  const std::uint32_t alphaK = fixed(fade);
  std::uint32_t keepK[3], offsetK[3];
  for (int c = 0; c < 3; ++c)
    keepK[c] = fixed(keep[c]), offsetK[c] = fixed(offset[c]);
  const bool plain = keepK[0] == 256 && keepK[1] == 256 && keepK[2] == 256 && offsetK[0] == 0 &&
                     offsetK[1] == 0 && offsetK[2] == 0;
  // The source pixel coloured and faded, still premultiplied.
  const auto source = [&](std::uint32_t s) {
    if (plain) {
      if (alphaK == 256) return s;
      // Two channels are scaled in one multiply; each peaks at 255 * 256 + 128 = 65408, under
      // 65536, so nothing carries into its neighbour.
      const std::uint32_t rb = (((s & 0xFF00FF) * alphaK + 0x800080) >> 8) & 0xFF00FF;
      const std::uint32_t ag = ((((s >> 8) & 0xFF00FF) * alphaK + 0x800080) >> 8) & 0xFF00FF;
      return rb | (ag << 8);
    }
    const std::uint32_t a = s >> 24;
    std::uint32_t out = ((a * alphaK + 128) >> 8) << 24;
    for (int c = 0; c < 3; ++c) {
      // The offset is scaled by alpha because the pixel is premultiplied, and the cap holds colour
      // within alpha: a = 128, channel 100, keep and offset 256 give 228, cut to 128.
      const std::uint32_t v =
          std::min(a, ((s >> (8 * c) & 0xFF) * keepK[c] + a * offsetK[c] + 128) >> 8);
      out |= ((v * alphaK + 128) >> 8) << (8 * c);
    }
    return out;
  };

  for (const PixelRect& r : clip_) {
    const int left = std::max(r.x, cellX), top = std::max(r.y, cellY);
    const int right = std::min(r.x + r.width, cellX + cell.width);
    const int bottom = std::min(r.y + r.height, cellY + cell.height);
    if (right <= left) continue;
    // Each row of a stamp is on another cache line of a picture too big to stay cached: asking
    // for them all first lets their loads overlap instead of waiting for one after another.
    for (int y = top; y < bottom; ++y)
      __builtin_prefetch(data_ + static_cast<std::ptrdiff_t>(y) * stride_ + left, 1);
    for (int y = top; y < bottom; ++y) {
      // Shifted back by cellX so that x, a surface column, indexes source and target alike.
      const std::uint32_t* src =
          cell.pixels.data() + static_cast<std::ptrdiff_t>(y - cellY) * cell.width - cellX;
      std::uint32_t* dst = data_ + static_cast<std::ptrdiff_t>(y) * stride_;
      for (int x = left; x < right; ++x) {
        if (src[x] == 0) continue;
        const std::uint32_t s = source(src[x]);
        const std::uint32_t inverse = 255 - (s >> 24);
        if (inverse == 0) {
          dst[x] = s;
          continue;
        }
        const std::uint32_t d = dst[x];
        // Rounded division by 255 without dividing: 200 * 127 + 128 = 25528, plus its own high
        // byte 99 is 25627, and the shift gives 100 for 99.6.
        std::uint32_t rb = (d & 0xFF00FF) * inverse + 0x800080;
        rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
        std::uint32_t ag = ((d >> 8) & 0xFF00FF) * inverse + 0x800080;
        ag = ((ag + ((ag >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
        // No channel overflows: the source part is at most its alpha and the rest at most 255
        // minus that alpha.
        dst[x] = s + (rb | (ag << 8));
      }
    }
    if (right > left && bottom > top) written_ = true;
  }
  return true;
}

}  // namespace rt
