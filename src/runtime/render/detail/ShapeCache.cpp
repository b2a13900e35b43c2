/*
 * Replays a shape's pixels while its signature and sub-pixel placement hold still. draw splits the
 * translation into whole pixels and a fraction, compares the rest with the entry left by an
 * earlier call, and on a match renders a picture that later calls composite. A false return leaves
 * the context untouched. endFrame must follow a frame's draws, since it drops entries whose
 * lastFrame is not frame_.
 */
#include "runtime/render/detail/ShapeCache.h"

#include <cmath>
#include <cstring>

#include "runtime/render/detail/CairoPaint.h"

namespace rt {

namespace {

// Larger pictures cost more memory than redrawing saves.
constexpr int kLargestSide = 512;

struct Hash {
  std::uint64_t value = 1469598103934665603ull;
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
      value = (value ^ bytes[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
};

std::uint64_t signatureOf(const Shape& shape, double opacity, const ColorTint& tint) {
  Hash h;
  h.add(shape.pathsRevision());
  h.add(opacity);
  h.add(tint.keepR), h.add(tint.keepG), h.add(tint.keepB), h.add(tint.r), h.add(tint.g),
      h.add(tint.b);
  return h.value;
}

// Cairo fixes a gradient's sampling to the middle of each drawing's own area, so a gradient
// painted into a picture rounds differently from one painted in place.
bool hasGradient(const Shape& shape) {
  for (const Path& p : shape.paths())
    if (p.fill.kind == Paint::Kind::Gradient || p.stroke.paint.kind == Paint::Kind::Gradient)
      return true;
  return false;
}

}  // namespace

bool ShapeCache::draw(cairo_t* cr, const Shape& shape, const Matrix& toDevice, double opacity,
                      const ColorTint& tint) {
  if (hasGradient(shape)) return false;
  // floor keeps the fraction from going negative: 10.25 splits into 10 and 0.25, -0.25 into -1 and
  // 0.75.
  const double wholeX = std::floor(toDevice.tx), wholeY = std::floor(toDevice.ty);
  Matrix placement = toDevice;
  placement.tx -= wholeX;
  placement.ty -= wholeY;
  const std::uint64_t signature = signatureOf(shape, opacity, tint);

  Entry& e = entries_[&shape];
  const auto owner = e.owner.lock();
  const bool same = owner.get() == &shape && e.signature == signature && e.placement == placement;
  e.lastFrame = frame_;
  if (!same) {
    e.owner = shape.weak_from_this();
    e.signature = signature;
    e.placement = placement;
    e.picture.reset();
    return false;
  }
  if (!e.picture) {
    // Second frame alike: worth keeping.
    const Rect bounds = placement.apply(shape.contentBounds());
    if (bounds.empty) return false;
    // A pixel of margin on each side leaves room for antialiased edges: bounds from 3.4 to 10.2
    // give left 2 and width 10.
    e.left = static_cast<int>(std::floor(bounds.left())) - 1;
    e.top = static_cast<int>(std::floor(bounds.top())) - 1;
    const int w = static_cast<int>(std::ceil(bounds.right())) + 1 - e.left;
    const int h = static_cast<int>(std::ceil(bounds.bottom())) + 1 - e.top;
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return false;
    CairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    CairoContext pc(cairo_create(picture.get()));
    // Curves are flattened to the target's tolerance, or the picture's edges could differ from a
    // direct draw.
    cairo_set_tolerance(pc.get(), cairo_get_tolerance(cr));
    cairo_matrix_t m;
    cairo_matrix_init(&m, placement.a, placement.b, placement.c, placement.d, placement.tx - e.left,
                      placement.ty - e.top);
    cairo_set_matrix(pc.get(), &m);
    for (const Path& p : shape.paths())
      paintPath(pc.get(), p, opacity, tint, false);
    if (cairo_status(pc.get()) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(picture.get());
    e.picture = std::move(picture);
  }
  // The picture is already in device pixels, so it is painted under identity at a whole-pixel
  // corner, without resampling. The context keeps this matrix and source after a true return.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, e.picture.get(), wholeX + e.left, wholeY + e.top);
  cairo_paint(cr);
  return true;
}

void ShapeCache::endFrame() {
  std::erase_if(entries_, [this](const auto& item) { return item.second.lastFrame != frame_; });
  ++frame_;
}

}  // namespace rt
