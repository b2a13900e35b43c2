/*
 * Walks a display tree in paint order and draws it into one Cairo context. For each object
 * drawObject gets a placement, then composites a planned picture, draws the content directly or
 * composes it in a group. drawContent paints shapes, text and bitmaps by type, and the children
 * lead back to drawObject. Masks take the same path with geometryOnly set, which leaves out
 * colour, opacity and the frame's shortcuts. The context's matrix is not kept between steps: each
 * one sets the matrix it needs before adding geometry or a source.
 */
#include "runtime/render/detail/TreeDrawer.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/image/CairoHandles.h"
#include "runtime/render/detail/CairoPaint.h"
#include "runtime/render/detail/InkBounds.h"

namespace rt {

namespace {

// Replaces the context's matrix instead of multiplying into it, since DrawState::toDevice already
// holds the whole chain of transforms.
void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

// Clips to a device rectangle (grown to whole pixels) so groups only allocate what they cover.
bool clipToDeviceBounds(cairo_t* cr, const Rect& bounds) {
  if (bounds.empty) return false;
  cairo_identity_matrix(cr);
  // Bounds from 10.3 to 20.2 become 9 to 22: rounded outward, then one more pixel on either side.
  const double l = std::floor(bounds.left()) - 1, t = std::floor(bounds.top()) - 1;
  cairo_rectangle(cr, l, t, std::ceil(bounds.right()) + 1 - l, std::ceil(bounds.bottom()) + 1 - t);
  cairo_clip(cr);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The new clip is intersected with the one already set, so non-empty bounds can still leave
  // nothing to draw.
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return x2 > x1 && y2 > y1;
}

// Counts drawing operations up to two: one alone can take an alpha directly, more must be
// composed as a group first so that their overlaps do not show through.
int primitives(const DisplayObject& o, int limit) {
  if (!o.visible() || o.alpha() <= 0) return 0;
  // A mask or scrollRect needs clipping or composing of its own, so it counts as the full limit
  // without a look inside.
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
      // The child gets only what is left of the limit, so the walk ends as soon as the answer is
      // known: with a limit of 2 and n at 1, it stops at the child's first operation.
      n += primitives(*child, limit - n);
      if (n >= limit) return limit;
    }
  }
  return n;
}

// Cairo has no operator that scales channels apart, so the group's pixels are changed in
// place: premultiplied p·keep + offset·alpha is the straight colour's c·keep + offset.
void tintPixels(cairo_pattern_t* group, const ColorTint& tint) {
  cairo_surface_t* surface = nullptr;
  if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS) return;
  cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  // Blue first: it sits in the lowest byte of a Cairo ARGB32 pixel, and the loop below shifts by 8
  // * c.
  const double keep[] = {tint.keepB, tint.keepG, tint.keepR};
  const double offset[] = {tint.b, tint.g, tint.r};
  for (int y = 0; data != nullptr && y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const double alpha = p >> 24;
      std::uint32_t out = p & 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        // With alpha 128, channel 64, keep 0.5 and offset 0.25 this gives 32 + 32 = 64. The clamp
        // to alpha keeps the pixel validly premultiplied, as no channel may exceed its alpha.
        const double v = static_cast<double>((p >> (8 * c)) & 0xFF) * keep[c] + offset[c] * alpha;
        out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, alpha))) << (8 * c);
      }
      row[x] = out;
    }
  }
  // Unmapping is what carries the changed pixels back to the group's surface.
  cairo_surface_unmap_image(surface, image);
}

// A whole-pixel rectangle as a Cairo path.
void addRect(cairo_t* cr, const PixelRect& r) {
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
}

}  // namespace

std::optional<Placement> placementOf(const DisplayObject& o, const DrawState& parent,
                                     const FrameParts& parts, bool maskTop) {
  if (!o.visible() && !maskTop) return std::nullopt;
  // Within a mask neither alpha nor membership in the mask set counts; without that exception a
  // mask, being in the set itself, would draw nothing.
  if (!parent.geometryOnly && (o.alpha() <= 0 || parts.masks.contains(&o))) return std::nullopt;
  const Matrix m = parent.toDevice * placedLocal(o, parts.root);
  if (!usable(m)) return std::nullopt;
  Placement p;
  p.state = parent;
  p.state.toDevice = m;
  if (!parent.geometryOnly)
    p.state.tint = parent.tint.after(ColorTint::of(o.colorMultiplier(), o.tint()));
  const double alpha = parent.geometryOnly ? 1 : std::min(o.alpha(), 1.0);
  p.masked = o.mask() && !parent.geometryOnly;
  // A fade needs a group only over more than one operation. A lone operation takes its alpha
  // directly, so opacity can travel down the tree without overlaps showing.
  p.group = p.masked || (alpha < 1 && primitives(o, 2) > 1);
  if (p.group) {
    // The group's content is drawn at full opacity and the inherited fade is applied once to the
    // result: alpha 0.5 under opacity 0.8 gives fade 0.4.
    p.state.opacity = 1;
    p.fade = alpha * parent.opacity;
  } else {
    p.state.opacity = parent.opacity * alpha;
  }
  return p;
}

// The parts are held by reference and must outlive the drawer. A null shapes pointer means shapes
// are painted without the cache.
TreeDrawer::TreeDrawer(cairo_t* cr, const FrameParts& parts, ShapeCache* shapes, const Rect& band,
                       const Rect& target)
    : cr_(cr), parts_(parts), shapes_(shapes), band_(band), target_(target) {}

void TreeDrawer::drawRoot(const Matrix& toDevice) {
  DrawState s;
  s.toDevice = toDevice;
  drawObject(parts_.root, s);
}

void TreeDrawer::drawObject(const DisplayObject& o, const DrawState& parent, bool maskTop) {
  const auto p = placementOf(o, parent, parts_, maskTop);
  if (!p) return;
  if (parts_.pictures && !p->state.geometryOnly)
    if (const auto* planned = parts_.pictures->planned(o)) {
      composite(*planned, *p);
      return;
    }
  const Matrix& m = p->state.toDevice;
  // Without a group or scrollRect no save is needed, as nothing here changes the clip.
  if (!p->group && !o.scrollRect()) {
    drawContent(o, p->state);
    return;
  }
  cairo_save(cr_);
  // Clipping comes before the push because a Cairo group is sized by the current clip; pushed
  // first, it would be as large as the band's clip.
  if (!clipToDeviceBounds(cr_, o.boundsUnder(m))) {
    cairo_restore(cr_);
    return;
  }
  if (const auto& sr = o.scrollRect()) {
    // The scrollRect is in the object's own units, so the matrix goes back from the identity the
    // bounds clip left behind.
    setMatrix(cr_, m);
    cairo_rectangle(cr_, sr->x, sr->y, sr->width, sr->height);
    cairo_clip(cr_);
  }
  if (p->group) {
    cairo_push_group(cr_);
    drawContent(o, p->state);
    // Groups are device pixels: pop them under the identity, or the last child's transform
    // would move them.
    cairo_identity_matrix(cr_);
    CairoPattern content(cairo_pop_group(cr_));
    if (p->masked) {
      // Made at the same level as the content, so that both groups share one device offset.
      cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
      drawMask(o, *o.mask(), parent.toDevice);
      cairo_identity_matrix(cr_);
      CairoPattern maskPattern(cairo_pop_group(cr_));
      // cairo_mask takes no alpha, so a faded masked object is first masked into one more group,
      // which is then painted with the fade.
      if (p->fade < 1) cairo_push_group(cr_);
      cairo_set_source(cr_, content.get());
      cairo_mask(cr_, maskPattern.get());
      if (p->fade < 1) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, p->fade);
      }
    } else {
      cairo_set_source(cr_, content.get());
      cairo_paint_with_alpha(cr_, p->fade);
    }
  } else {
    drawContent(o, p->state);
  }
  cairo_restore(cr_);
}

// The mask may hang elsewhere in the tree, while drawObject expects the matrix of the mask's
// parent. That matrix is found by going from the mask's parent to the masked object's parent and
// on to the device. If either parent is missing, the masked object's parent matrix is used as it
// is.
void TreeDrawer::drawMask(const DisplayObject& masked, const DisplayObject& mask,
                          const Matrix& maskedParentToDevice) {
  const DisplayObject* maskParent = mask.parent();
  const DisplayObject* maskedParent = &masked == &parts_.root ? &masked : masked.parent();
  Matrix maskParentToDevice = maskedParentToDevice;
  if (maskParent != nullptr && maskedParent != nullptr)
    maskParentToDevice = maskedParentToDevice * maskParent->transformTo(maskedParent);
  DrawState s;
  s.toDevice = maskParentToDevice;
  s.geometryOnly = true;
  drawObject(mask, s, true);
}

void TreeDrawer::drawContent(const DisplayObject& o, const DrawState& s) {
  if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
    // The band test comes first, so a shape out of reach costs neither a cache lookup nor an
    // outline. When the cache declines, the paths are painted directly.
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
  // Children are visited even when the object's own shape missed the band, since they can reach
  // beyond it.
  if (const auto* c = dynamic_cast<const Container*>(&o)) drawChildren(*c, s);
}

void TreeDrawer::drawChildren(const Container& c, const DrawState& s) {
  const Stamps::Run* run =
      parts_.stamps && !s.geometryOnly ? parts_.stamps->runOf(c, s.toDevice) : nullptr;
  if (!run) {
    for (const auto& child : c.children())
      drawObject(*child, s);
    return;
  }
  StampWriter writer(cr_, run);
  const auto& children = c.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Children must be painted in order, so one the writer does not take is drawn at its turn,
    // between the stamps before and after it, with the writer paused.
    if (writer.draw(i, *children[i], s.opacity, s.tint)) continue;
    writer.pause();
    drawObject(*children[i], s);
  }
}

void TreeDrawer::drawText(const Text& text, const DrawState& s) {
  const double opacity = s.geometryOnly ? 1 : s.opacity * text.opacity();
  if (opacity <= 0) return;
  // The clip passed is the whole target and not the band, so that all bands ask for the same
  // coverage and can share one rasterization.
  const TextPictures::Placed placed = parts_.texts.coverageOf(text, s.toDevice, target_);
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

void TreeDrawer::drawBitmap(const Bitmap& bitmap, const DrawState& s) {
  const auto& image = bitmap.image();
  // The sizes are checked as positive before the cast to unsigned, and the pixel count must match
  // exactly: a 4 by 3 image needs 12.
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
  // The clip confines the paint calls below to the picture's rectangle and keeps the tint group
  // small.
  cairo_clip(cr_);
  const bool tinted = !s.tint.none();
  if (tinted) cairo_push_group(cr_);
  cairo_set_source_surface(cr_, surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_),
                           bitmap.smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  if (!tinted) {
    // An opaque picture on whole pixels hides what lies under it: copying it gives the same
    // pixels as blending it, for less.
    if (s.opacity >= 1 && parts_.opaque && placesWhole(s.toDevice) &&
        parts_.opaque->opaque(image.get()))
      cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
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
    // With keep 0.75 and offset 0.2, amount is 0.25 and the source 0.8, giving 0.75·c + 0.25·0.8 =
    // 0.75·c + 0.2. Requiring keepR below 1 also rules out a division by zero.
    cairo_set_source_rgba(cr_, s.tint.r / amount, s.tint.g / amount, s.tint.b / amount, amount);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  }
  cairo_identity_matrix(cr_);
  CairoPattern group(cairo_pop_group(cr_));
  // ATOP moves all channels by one amount; tints that differ by channel, or whose factor lies
  // outside [0, 1), are worked out pixel by pixel.
  if (!atop) tintPixels(group.get(), s.tint);
  cairo_set_source(cr_, group.get());
  cairo_paint_with_alpha(cr_, s.opacity);
  cairo_restore(cr_);
}

// A picture's opaque middle replaces what lies under it rather than being blended over it.
void TreeDrawer::composite(const SubtreePictures::Planned& planned, const Placement& p) {
  const PicturePlace& at = planned.place;
  CairoSurface surface = surfaceOver(planned.picture->image);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, surface.get(), at.x, at.y);
  cairo_pattern_set_filter(cairo_get_source(cr_),
                           at.whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  // SOURCE would overwrite what lies below, so a faded picture, or one without an opaque middle,
  // is blended as a whole.
  if (p.fade < 1 || at.opaque.width <= 0 || at.opaque.height <= 0) {
    cairo_paint_with_alpha(cr_, p.fade);
  } else {
    // Under the even-odd rule the inner rectangle, enclosed twice, becomes a hole, so this fill
    // blends only the border. cairo_fill clears the path, hence the inner rectangle is added again
    // for the copy.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    addRect(cr_, at.outer);
    addRect(cr_, at.opaque);
    cairo_fill(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    addRect(cr_, at.opaque);
    cairo_fill(cr_);
  }
  cairo_restore(cr_);
}

// Building and stroking an outline costs the same wherever it is clipped, so shapes that cannot
// reach the band are passed over; two pixels of margin cover the antialiasing.
bool TreeDrawer::meetsBand(const Shape& shape, const Matrix& toDevice) const {
  // A shape without a kept reach has it computed here, so a miss costs time but does not change
  // the result.
  const Rect* kept = parts_.reach.find(shape);
  const Rect r = toDevice.apply(kept ? *kept : reachOf(shape));
  return !r.empty && Rect::of(r.x - 2, r.y - 2, r.width + 4, r.height + 4).intersects(band_);
}

}  // namespace rt
