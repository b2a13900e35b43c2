#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <unordered_set>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/image/CairoHandles.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/detail/CairoPaint.h"
#include "runtime/render/detail/ColorTint.h"
#include "runtime/render/detail/InkBounds.h"
#include "runtime/render/detail/OpaqueCovers.h"
#include "runtime/render/detail/ReachCache.h"
#include "runtime/render/detail/Stamps.h"
#include "runtime/render/detail/TextPictures.h"

namespace rt {

namespace {

// Enough for the cores of a phone or tablet. Cairo fixes the sampling of gradients and turned
// pictures to the middle of each drawing's clipped area, so where the seams fall changes those
// pixels slightly; seams that never depend on the thread count keep every frame the same.
constexpr int kBands = 8;

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

// Clips to a device rectangle (grown to whole pixels) so groups only allocate what they cover.
bool clipToDeviceBounds(cairo_t* cr, const Rect& bounds) {
  if (bounds.empty) return false;
  cairo_identity_matrix(cr);
  const double l = std::floor(bounds.left()) - 1, t = std::floor(bounds.top()) - 1;
  cairo_rectangle(cr, l, t, std::ceil(bounds.right()) + 1 - l, std::ceil(bounds.bottom()) + 1 - t);
  cairo_clip(cr);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return x2 > x1 && y2 > y1;
}

// Counts drawing operations up to two: one alone can take an alpha directly, more must be
// composed as a group first so that their overlaps do not show through.
int primitives(const DisplayObject& o, int limit) {
  if (!o.visible() || o.alpha() <= 0) return 0;
  if (o.mask() || o.scrollRect()) return limit;
  int n = 0;
  if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
    for (const Path& p : shape->paths()) {
      n += (p.fill.paints() ? 1 : 0) + (p.stroke.paint.paints() ? 1 : 0);
      if (n >= limit) return limit;
    }
  } else if (dynamic_cast<const Text*>(&o) || dynamic_cast<const Bitmap*>(&o)) {
    n = 1;
  }
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    for (const auto& child : c->children()) {
      n += primitives(*child, limit - n);
      if (n >= limit) return limit;
    }
  }
  return n;
}

struct State {
  Matrix toDevice;  // from the object's parent space
  double opacity = 1;
  ColorTint tint;
  bool geometryOnly = false;
};

class TreeDrawer {
 public:
  TreeDrawer(cairo_t* cr, const DisplayObject& root, ShapeCache* shapes, TextPictures& texts,
             const ReachCache& reach, const Stamps* stamps, const Rect& band, const Rect& target)
      : cr_(cr),
        root_(root),
        shapes_(shapes),
        texts_(texts),
        reach_(reach),
        stamps_(stamps),
        band_(band),
        target_(target),
        masks_(masksIn(root)) {}

  void drawRoot(const Matrix& toDevice) {
    State s;
    s.toDevice = toDevice;
    drawObject(root_, s);
  }

  // The root's content and children without its own transform, alpha, colour or mask.
  void drawLook(const Matrix& toDevice) {
    State s;
    s.toDevice = toDevice;
    drawContent(root_, s);
  }

 private:
  bool isMask(const DisplayObject& o) const { return masks_.contains(&o); }

  Matrix localOf(const DisplayObject& o) const { return placedLocal(o, root_); }

  // A mask's own visible flag does not matter (masks are often hidden so that they stay
  // undrawn elsewhere); its descendants' flags do.
  void drawObject(const DisplayObject& o, const State& parent, bool maskTop = false) {
    if (!o.visible() && !maskTop) return;
    if (!parent.geometryOnly && (o.alpha() <= 0 || isMask(o))) return;
    const Matrix m = parent.toDevice * localOf(o);
    if (!usable(m)) return;

    State s = parent;
    s.toDevice = m;
    if (!s.geometryOnly) s.tint = parent.tint.after(ColorTint::of(o.colorMultiplier(), o.tint()));
    const double alpha = s.geometryOnly ? 1 : std::min(o.alpha(), 1.0);
    const bool masked = o.mask() && !s.geometryOnly;
    const bool group = masked || (alpha < 1 && primitives(o, 2) > 1);
    if (!group) s.opacity = parent.opacity * alpha;

    if (!group && !o.scrollRect()) {
      drawContent(o, s);
      return;
    }
    cairo_save(cr_);
    const Rect deviceBounds = o.boundsUnder(m);
    if (!clipToDeviceBounds(cr_, deviceBounds)) {
      cairo_restore(cr_);
      return;
    }
    if (const auto& sr = o.scrollRect()) {
      setMatrix(cr_, m);
      cairo_rectangle(cr_, sr->x, sr->y, sr->width, sr->height);
      cairo_clip(cr_);
    }
    if (group) {
      State inner = s;
      inner.opacity = 1;
      cairo_push_group(cr_);
      drawContent(o, inner);
      // Groups are device pixels: pop them under the identity, or the last child's transform
      // would move them.
      cairo_identity_matrix(cr_);
      CairoPattern content(cairo_pop_group(cr_));
      const double fade = alpha * parent.opacity;
      if (masked) {
        // Made at the same level as the content, so that both groups share one device offset.
        cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
        drawMask(o, *o.mask(), parent.toDevice);
        cairo_identity_matrix(cr_);
        CairoPattern maskPattern(cairo_pop_group(cr_));
        if (fade < 1) cairo_push_group(cr_);
        cairo_set_source(cr_, content.get());
        cairo_mask(cr_, maskPattern.get());
        if (fade < 1) {
          cairo_pop_group_to_source(cr_);
          cairo_paint_with_alpha(cr_, fade);
        }
      } else {
        cairo_set_source(cr_, content.get());
        cairo_paint_with_alpha(cr_, fade);
      }
    } else {
      drawContent(o, s);
    }
    cairo_restore(cr_);
  }

  void drawMask(const DisplayObject& masked, const DisplayObject& mask,
                const Matrix& maskedParentToDevice) {
    const DisplayObject* maskParent = mask.parent();
    const DisplayObject* maskedParent = &masked == &root_ ? &masked : masked.parent();
    Matrix maskParentToDevice = maskedParentToDevice;
    if (maskParent != nullptr && maskedParent != nullptr)
      maskParentToDevice = maskedParentToDevice * maskParent->transformTo(maskedParent);
    State s;
    s.toDevice = maskParentToDevice;
    s.geometryOnly = true;
    drawObject(mask, s, true);
  }

  void drawContent(const DisplayObject& o, const State& s) {
    if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
      const bool done =
          !meetsBand(*shape, s.toDevice) ||
          (shapes_ && !s.geometryOnly && shapes_->draw(cr_, *shape, s.toDevice, s.opacity, s.tint));
      if (!done) {
        setMatrix(cr_, s.toDevice);
        for (const Path& p : shape->paths())
          paintPath(cr_, p, s.opacity, s.tint, s.geometryOnly);
      }
    } else if (const auto* text = dynamic_cast<const Text*>(&o)) {
      drawText(*text, s);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
      drawBitmap(*bitmap, s);
    }
    if (const auto* c = dynamic_cast<const Container*>(&o)) drawChildren(*c, s);
  }

  void drawChildren(const Container& c, const State& s) {
    const Stamps::Run* run = stamps_ && !s.geometryOnly ? stamps_->runOf(c, s.toDevice) : nullptr;
    if (!run) {
      for (const auto& child : c.children())
        drawObject(*child, s);
      return;
    }
    StampWriter writer(cr_, run);
    const auto& children = c.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (writer.draw(i, *children[i], s.opacity, s.tint)) continue;
      writer.pause();
      drawObject(*children[i], s);
    }
  }

  void drawText(const Text& text, const State& s) {
    const double opacity = s.geometryOnly ? 1 : s.opacity * text.opacity();
    if (opacity <= 0) return;
    const TextPictures::Placed placed = texts_.coverageOf(text, s.toDevice, target_);
    if (!placed.coverage) return;
    cairo_identity_matrix(cr_);
    if (s.geometryOnly) {
      cairo_set_source_rgba(cr_, 0, 0, 0, 1);
    } else {
      double r = 0, g = 0, b = 0;
      s.tint.apply(text.color(), r, g, b);
      cairo_set_source_rgba(cr_, r, g, b, opacity);
    }
    cairo_mask_surface(cr_, placed.coverage->mask.get(), placed.left, placed.top);
  }

  void drawBitmap(const Bitmap& bitmap, const State& s) {
    const auto& image = bitmap.image();
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() !=
            static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height))
      return;
    setMatrix(cr_, s.toDevice);
    cairo_rectangle(cr_, 0, 0, image->width, image->height);
    if (s.geometryOnly) {
      cairo_set_source_rgba(cr_, 0, 0, 0, 1);
      cairo_fill(cr_);
      return;
    }
    CairoSurface surface = surfaceOver(*image);
    cairo_save(cr_);
    cairo_clip(cr_);
    const bool tinted = !s.tint.none();
    if (tinted) cairo_push_group(cr_);
    cairo_set_source_surface(cr_, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_),
                             bitmap.smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (!tinted) {
      cairo_paint_with_alpha(cr_, s.opacity);
      cairo_restore(cr_);
      return;
    }
    cairo_paint(cr_);
    const bool atop = s.tint.uniform() && s.tint.keepR >= 0 && s.tint.keepR < 1;
    if (atop) {
      // ATOP keeps the picture's coverage and moves its colour toward the tint: exactly
      // c·keep + offset on every covered pixel.
      const double amount = 1 - s.tint.keepR;
      cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
      cairo_set_source_rgba(cr_, s.tint.r / amount, s.tint.g / amount, s.tint.b / amount, amount);
      cairo_paint(cr_);
      cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    }
    cairo_identity_matrix(cr_);
    CairoPattern group(cairo_pop_group(cr_));
    if (!atop) tintPixels(group.get(), s.tint);
    cairo_set_source(cr_, group.get());
    cairo_paint_with_alpha(cr_, s.opacity);
    cairo_restore(cr_);
  }

  // Cairo has no operator that scales channels apart, so the group's pixels are changed in
  // place: premultiplied p·keep + offset·alpha is the straight colour's c·keep + offset.
  static void tintPixels(cairo_pattern_t* group, const ColorTint& tint) {
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS) return;
    cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const double keep[] = {tint.keepB, tint.keepG, tint.keepR};
    const double offset[] = {tint.b, tint.g, tint.r};
    for (int y = 0; data != nullptr && y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const double alpha = p >> 24;
        std::uint32_t out = p & 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
          const double v = static_cast<double>((p >> (8 * c)) & 0xFF) * keep[c] + offset[c] * alpha;
          out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, alpha))) << (8 * c);
        }
        row[x] = out;
      }
    }
    cairo_surface_unmap_image(surface, image);
  }

  cairo_t* cr_;
  const DisplayObject& root_;
  // Building and stroking an outline costs the same wherever it is clipped, so shapes that
  // cannot reach the band are passed over; two pixels of margin cover the antialiasing.
  bool meetsBand(const Shape& shape, const Matrix& toDevice) const {
    const Rect* kept = reach_.find(shape);
    const Rect r = toDevice.apply(kept ? *kept : reachOf(shape));
    return !r.empty && Rect::of(r.x - 2, r.y - 2, r.width + 4, r.height + 4).intersects(band_);
  }

  ShapeCache* shapes_;
  TextPictures& texts_;
  const ReachCache& reach_;
  const Stamps* stamps_;
  Rect band_;
  Rect target_;  // the whole picture, which text coverage never needs to pass
  std::unordered_set<const DisplayObject*> masks_;
};

// Outlines are flattened on first use and kept, and their reach is found once for every band;
// doing that here, before the bands start, leaves them only reading. Masks of masks play no part
// in drawing.
void settle(const DisplayObject& o, ReachCache& reach, bool withMask = true) {
  if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
    for (const Path& p : shape->paths())
      p.flattened();
    reach.reachOf(*shape);
  }
  if (withMask && o.mask()) settle(*o.mask(), reach, false);
  if (const auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children())
      settle(*child, reach, withMask);
}

// A quarter-pixel flattening error cannot be seen and spares a fifth of the frame.
constexpr double kTolerance = 0.25;

void drawOn(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice, ShapeCache* shapes,
            TextPictures& texts, const ReachCache& reach, const Stamps& stamps, const Rect& band,
            const Rect& target) {
  cairo_save(cr);
  cairo_set_tolerance(cr, kTolerance);
  TreeDrawer(cr, object, shapes, texts, reach, &stamps, band, target).drawRoot(toDevice);
  cairo_restore(cr);
}

void fillPixels(Image& image, int left, int top, int right, int bottom, std::uint32_t pixel) {
  for (int y = top; y < bottom; ++y) {
    auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::fill(row + left, row + right, pixel);
  }
}

// Clears a part of the picture (whole pixels inside it) but for what the cover that hides most
// of it hides.
void clearUncovered(Image& image, const Rect& part, const std::vector<PixelRect>& covers,
                    std::uint32_t pixel) {
  const int left = static_cast<int>(part.left()), top = static_cast<int>(part.top());
  const int right = static_cast<int>(part.right()), bottom = static_cast<int>(part.bottom());
  // The hidden rectangle; empty at first, which leaves the whole part to the first strip.
  int l = right, t = bottom, r = right, b = bottom;
  long long hidden = 0;
  for (const PixelRect& c : covers) {
    const int cl = std::max(left, c.x), ct = std::max(top, c.y);
    const int cr = std::min(right, c.x + c.width), cb = std::min(bottom, c.y + c.height);
    const long long area = static_cast<long long>(std::max(0, cr - cl)) * std::max(0, cb - ct);
    if (area > hidden) hidden = area, l = cl, t = ct, r = cr, b = cb;
  }
  fillPixels(image, left, top, right, t, pixel);
  fillPixels(image, left, b, right, bottom, pixel);
  fillPixels(image, left, t, l, b, pixel);
  fillPixels(image, r, t, right, b, pixel);
}

}  // namespace

Renderer::Renderer(Cache cache, int threads)
    : shapes_(cache == Cache::Shapes ? static_cast<std::size_t>(kBands) : 0),
      texts_(std::make_unique<TextPictures>()),
      reach_(std::make_unique<ReachCache>()),
      stamps_(std::make_unique<Stamps>()),
      pool_(threads > 1 ? std::make_unique<WorkerPool>(std::min(threads, kBands) - 1) : nullptr) {}

Renderer::~Renderer() = default;
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

int Renderer::defaultThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kBands);
}

ShapeCache* Renderer::shapesOf(std::size_t band) {
  return band < shapes_.size() ? &shapes_[band] : nullptr;
}

void Renderer::draw(Image& target, const DisplayObject& object, const Matrix& toDevice) {
  draw(target, object, toDevice, Damage::all(target.width, target.height));
}

void Renderer::draw(Image& target, const DisplayObject& object, const Matrix& toDevice,
                    const Damage& damage) {
  drawDamage(target, object, toDevice, damage, nullptr);
}

void Renderer::draw(Image& target, const DisplayObject& object, const Matrix& toDevice,
                    const Damage& damage, std::uint32_t background) {
  drawDamage(target, object, toDevice, damage, &background);
}

void Renderer::drawDamage(Image& target, const DisplayObject& object, const Matrix& toDevice,
                          const Damage& damage, const std::uint32_t* background) {
  if (target.width <= 0 || target.height <= 0 || damage.none()) return;
  const std::vector<PixelRect> covers =
      background ? opaqueCovers(object, toDevice) : std::vector<PixelRect>{};
  const int bands = std::min(kBands, target.height);
  // Each band has its own surface over the whole picture and the same transform, so its rows
  // are computed exactly as they would be alone; clipping to whole rows changes no coverage.
  const auto drawBand = [&](int band) {
    const int top = target.height * band / bands;
    const int bottom = target.height * (band + 1) / bands;
    const Rect rows = Rect::of(0, top, target.width, bottom - top);
    Rect reach;
    std::vector<Rect> parts;
    for (const PixelRect& r : damage.rects) {
      const Rect part = Rect::of(r.x, r.y, r.width, r.height).intersected(rows);
      if (part.empty || part.width <= 0 || part.height <= 0) continue;
      parts.push_back(part);
      reach = reach.united(part);
    }
    if (parts.empty()) return;
    if (background)
      for (const Rect& part : parts)
        clearUncovered(target, part, covers, *background);
    CairoSurface surface = surfaceOver(target);
    CairoContext cr(cairo_create(surface.get()));
    for (const Rect& part : parts)
      cairo_rectangle(cr.get(), part.x, part.y, part.width, part.height);
    cairo_clip(cr.get());
    drawOn(cr.get(), object, toDevice, shapesOf(static_cast<std::size_t>(band)), *texts_, *reach_,
           *stamps_, reach, Rect::of(0, 0, target.width, target.height));
    cairo_surface_flush(surface.get());
  };
  settle(object, *reach_);
  stamps_->prepare(
      object, toDevice,
      [this](cairo_t* cr, const DisplayObject& look, const Matrix& m, const Rect& area) {
        cairo_set_tolerance(cr, kTolerance);
        TreeDrawer(cr, look, nullptr, *texts_, *reach_, nullptr, area, area).drawLook(m);
      });
  if (pool_) {
    pool_->run(bands, drawBand);
  } else {
    for (int band = 0; band < bands; ++band)
      drawBand(band);
  }
  for (auto& cache : shapes_)
    cache.endFrame();
  texts_->endFrame();
  reach_->endFrame();
  stamps_->endFrame();
}

}  // namespace rt
