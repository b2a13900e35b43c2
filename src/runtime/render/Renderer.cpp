#include "runtime/render/Renderer.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/image/CairoHandles.h"
#include "runtime/render/detail/InkBounds.h"
#include "runtime/render/detail/OpaqueCovers.h"
#include "runtime/render/detail/OpaqueImages.h"
#include "runtime/render/detail/PicturePlan.h"
#include "runtime/render/detail/ReachCache.h"
#include "runtime/render/detail/Stamps.h"
#include "runtime/render/detail/SubtreePictures.h"
#include "runtime/render/detail/TextPictures.h"
#include "runtime/render/detail/TreeDrawer.h"

namespace rt {

namespace {

// Enough for the cores of a phone or tablet. Cairo fixes the sampling of gradients and turned
// pictures to the middle of each drawing's clipped area, so where the seams fall changes those
// pixels slightly; seams that never depend on the thread count keep every frame the same.
constexpr int kBands = 8;
// Room for a panned map a few screens wide and the larger groups of a busy screen.
constexpr std::size_t kPictureBytes = std::size_t{48} << 20;

// Outlines are flattened on first use and kept, and their reach is found once for every band;
// doing that here, before the bands start, leaves them only reading. Masks of masks play no part
// in drawing.
void settle(const DisplayObject& o, ReachCache& reach, OpaqueImages& opaque, bool withMask = true) {
  if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
    for (const Path& p : shape->paths())
      p.flattened();
    reach.reachOf(*shape);
  } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
    opaque.note(bitmap->image());
  }
  if (withMask && o.mask()) settle(*o.mask(), reach, opaque, false);
  if (const auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children())
      settle(*child, reach, opaque, withMask);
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
    : shapes_(cache == Cache::None ? 0 : static_cast<std::size_t>(kBands)),
      texts_(std::make_unique<TextPictures>()),
      reach_(std::make_unique<ReachCache>()),
      stamps_(std::make_unique<Stamps>()),
      opaque_(std::make_unique<OpaqueImages>()),
      pictures_(cache == Cache::Pictures ? std::make_unique<SubtreePictures>(kPictureBytes)
                                         : nullptr),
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
  settle(object, *reach_, *opaque_);
  stamps_->prepare(
      object, toDevice,
      [this](cairo_t* cr, const DisplayObject& look, const Matrix& m, const Rect& area) {
        cairo_set_tolerance(cr, kDrawTolerance);
        const auto lookMasks = masksIn(look);
        const FrameParts parts{look, lookMasks, *texts_, *reach_, nullptr, nullptr, opaque_.get()};
        DrawState s;
        s.toDevice = m;
        TreeDrawer(cr, parts, nullptr, area, area).drawContent(look, s);
      });
  const auto masks = masksIn(object);
  const FrameParts frame{object,          masks,         *texts_,      *reach_,
                         pictures_.get(), stamps_.get(), opaque_.get()};
  const Rect whole = Rect::of(0, 0, target.width, target.height);
  std::vector<PixelRect> covers =
      background ? opaqueCovers(object, toDevice, opaque_.get()) : std::vector<PixelRect>{};
  if (pictures_) {
    const PixelRect b = damage.bounds();
    const auto hidden = planPictures(*pictures_, frame, toDevice,
                                     Rect::of(b.x, b.y, b.width, b.height), whole, pool_.get());
    if (background) covers.insert(covers.end(), hidden.begin(), hidden.end());
  }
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
    cairo_set_tolerance(cr.get(), kDrawTolerance);
    TreeDrawer(cr.get(), frame, shapesOf(static_cast<std::size_t>(band)), reach, whole)
        .drawRoot(toDevice);
    cairo_surface_flush(surface.get());
  };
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
  opaque_->endFrame();
  if (pictures_) pictures_->endFrame();
}

}  // namespace rt
