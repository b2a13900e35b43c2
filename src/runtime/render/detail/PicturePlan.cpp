#include "runtime/render/detail/PicturePlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/image/CairoHandles.h"
#include "runtime/render/detail/InkBounds.h"
#include "runtime/render/detail/LookHash.h"

namespace rt {

namespace {

// As many strips as the frame has bands, and for the same reason: gradients round by where
// a drawing is cut.
constexpr int kStrips = 8;
// Cairo's pictures are limited to 32767 pixels a side.
constexpr int kLargestSide = 16384;

// The pixels whose four sides are all opaque pixels, found by paring off rows and columns that
// are not, or nothing when a hole remains inside.
PixelRect opaqueMiddle(const Image& image) {
  const auto opaque = [&](int x, int y) { return (image.at(x, y) >> 24) == 0xFF; };
  int left = 0, top = 0, right = image.width, bottom = image.height;
  const auto rowOpaque = [&](int y) {
    for (int x = left; x < right; ++x)
      if (!opaque(x, y)) return false;
    return true;
  };
  const auto columnOpaque = [&](int x) {
    for (int y = top; y < bottom; ++y)
      if (!opaque(x, y)) return false;
    return true;
  };
  for (bool pared = true; pared && left < right && top < bottom;) {
    pared = false;
    if (!rowOpaque(top)) ++top, pared = true;
    if (top < bottom && !rowOpaque(bottom - 1)) --bottom, pared = true;
    if (top < bottom && !columnOpaque(left)) ++left, pared = true;
    if (top < bottom && left < right && !columnOpaque(right - 1)) --right, pared = true;
  }
  if (left >= right || top >= bottom) return {};
  for (int y = top; y < bottom; ++y)
    if (!rowOpaque(y)) return {};
  return {left, top, right - left, bottom - top};
}

// The whole pixels a rectangle touches; nothing for one out of reach of any picture.
PixelRect wholePixels(const Rect& r) {
  if (r.empty || !(std::abs(r.left()) < 1e9 && std::abs(r.top()) < 1e9 &&
                   std::abs(r.right()) < 1e9 && std::abs(r.bottom()) < 1e9))
    return {};
  const double left = std::floor(r.left()), top = std::floor(r.top());
  return {static_cast<int>(left), static_cast<int>(top),
          static_cast<int>(std::ceil(r.right()) - left),
          static_cast<int>(std::ceil(r.bottom()) - top)};
}

std::size_t bytesOf(const PixelRect& r) {
  return static_cast<std::size_t>(std::max(r.width, 0)) *
         static_cast<std::size_t>(std::max(r.height, 0)) * 4;
}

class Planner {
 public:
  Planner(SubtreePictures& pictures, const FrameParts& parts, const Rect& damage,
          const Rect& target)
      : pictures_(pictures), parts_(parts), damage_(damage), target_(target) {}

  void plan(const Matrix& toDevice) {
    DrawState top;
    top.toDevice = toDevice;
    const auto p = placementOf(parts_.root, top, parts_);
    if (!p) return;
    note(parts_.root, *p);
    decide(parts_.root, *p, true);
  }

  std::vector<PixelRect> make(WorkerPool* pool) {
    const FrameParts inPicture{parts_.root, parts_.masks, parts_.texts, parts_.reach,
                               nullptr,     nullptr,      parts_.opaque};
    std::vector<Image> images;
    images.reserve(jobs_.size());
    for (const Job& job : jobs_)
      images.emplace_back(job.area.width, job.area.height);
    const auto drawStrip = [&](int index) {
      const Job& job = jobs_[static_cast<std::size_t>(index / kStrips)];
      Image& image = images[static_cast<std::size_t>(index / kStrips)];
      const int strip = index % kStrips, strips = std::min(kStrips, image.height);
      if (strip >= strips) return;
      const int top = image.height * strip / strips, bottom = image.height * (strip + 1) / strips;
      CairoSurface surface = surfaceOver(image);
      CairoContext cr(cairo_create(surface.get()));
      cairo_rectangle(cr.get(), 0, top, image.width, bottom - top);
      cairo_clip(cr.get());
      cairo_set_tolerance(cr.get(), kDrawTolerance);
      DrawState s = job.state;
      s.toDevice.tx -= job.area.x;
      s.toDevice.ty -= job.area.y;
      TreeDrawer(cr.get(), inPicture, nullptr, Rect::of(0, top, image.width, bottom - top),
                 Rect::of(0, 0, image.width, image.height))
          .drawContent(*job.object, s);
      cairo_surface_flush(surface.get());
    };
    const int count = static_cast<int>(jobs_.size()) * kStrips;
    if (pool) {
      pool->run(count, drawStrip);
    } else {
      for (int i = 0; i < count; ++i)
        drawStrip(i);
    }
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
      const Job& job = jobs_[i];
      SubtreePictures::Picture picture;
      picture.opaque = opaqueMiddle(images[i]);
      picture.image = std::move(images[i]);
      picture.origin = {static_cast<double>(job.area.x), static_cast<double>(job.area.y)};
      picture.drawnAt = {job.state.toDevice.tx, job.state.toDevice.ty};
      pictures_.store(*job.object, std::move(picture));
      if (job.plain)
        if (const auto* planned = pictures_.planned(*job.object)) cover(planned->place);
    }
    return std::move(covers_);
  }

 private:
  struct Note {
    std::uint64_t content = 0;  // the subtree's own numbers, its place left out
    Rect ink;                   // device pixels
  };
  struct Job {
    const DisplayObject* object;
    DrawState state;
    PixelRect area;  // device pixels when drawn
    bool plain;
  };

  // What the subtree draws, found from its leaves up: each child's numbers (its own transform,
  // look and place among its siblings) and what it holds; the masks that clip inside it.
  const Note& note(const DisplayObject& o, const Placement& p) {
    const Matrix& m = p.state.toDevice;
    Note n;
    const auto* shape = dynamic_cast<const Shape*>(&o);
    if (shape) n.content = mix(n.content, shape->pathsRevision());
    const Rect* reach = shape ? parts_.reach.find(*shape) : nullptr;
    if (const Rect own = reach ? *reach : inkOf(o); !own.empty) n.ink = m.apply(own);
    if (const auto& mask = o.mask()) {
      // Where the mask lies beside the object, not on the screen, so that both may move.
      const DisplayObject* maskParent = mask->parent();
      const DisplayObject* parent = &o == &parts_.root ? &o : o.parent();
      const Matrix beside = maskParent && parent ? maskParent->transformTo(parent) : Matrix{};
      n.content = subtreeLook(*mask, mix(n.content, beside));
    }
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
      for (const auto& child : c->children()) {
        n.content = mix(n.content,
                        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(child.get())));
        n.content = mix(n.content, child->revision());
        if (const auto cp = placementOf(*child, p.state, parts_)) {
          const Note& inner = note(*child, *cp);
          n.content = mix(n.content, inner.content);
          n.ink = n.ink.united(inner.ink);
        } else if (parts_.masks.contains(child.get())) {
          n.content = mix(n.content, std::uint64_t{1});
        }
      }
    }
    if (const auto& sr = o.scrollRect())
      n.ink = n.ink.intersected(m.apply(Rect::of(sr->x, sr->y, sr->width, sr->height)));
    return notes_[&o] = n;
  }

  void decide(const DisplayObject& o, const Placement& p, bool plain) {
    const auto found = notes_.find(&o);
    if (found == notes_.end()) return;
    const Note& n = found->second;
    // Antialiasing reaches a pixel past the outline; one more covers rounding.
    const Rect ink =
        n.ink.empty ? n.ink : Rect::of(n.ink.x - 2, n.ink.y - 2, n.ink.width + 4, n.ink.height + 4);
    if (!ink.intersects(target_) || !ink.intersects(damage_)) return;
    if (offer(o, p, n, ink, plain)) return;
    if (const auto* c = dynamic_cast<const Container*>(&o)) {
      // Children copied from pictures of their looks need no pictures of their own.
      if (parts_.stamps && parts_.stamps->runOf(*c, p.state.toDevice)) return;
      const bool inner = plain && !p.group && !o.scrollRect();
      for (const auto& child : c->children())
        if (const auto cp = placementOf(*child, p.state, parts_)) decide(*child, *cp, inner);
    }
  }

  // Whether the subtree is composited from a picture this frame.
  bool offer(const DisplayObject& o, const Placement& p, const Note& n, const Rect& ink,
             bool plain) {
    const auto* c = dynamic_cast<const Container*>(&o);
    const bool holds = dynamic_cast<const Shape*>(&o) || (c && !c->children().empty());
    // The root never moves: when it kept its look, nothing is damaged to draw.
    if (!holds || p.masked || o.scrollRect() || &o == &parts_.root) return false;
    PixelRect area = wholePixels(ink), needed;
    if (bytesOf(area) > pictures_.capacity() / 2) {
      // Too large to keep whole: the part on the screen and a quarter of the screen around it,
      // made again when a move leaves that behind.
      const double w = target_.width / 4, h = target_.height / 4;
      area = wholePixels(ink.intersected(
          Rect::of(target_.x - w, target_.y - h, target_.width + 2 * w, target_.height + 2 * h)));
      needed = wholePixels(ink.intersected(target_));
    }
    if (area.width <= 0 || area.height <= 0 || area.width > kLargestSide ||
        area.height > kLargestSide)
      return false;
    const Matrix& m = p.state.toDevice;
    std::uint64_t key = mix(n.content, p.state.opacity);
    for (const double v : {m.a, m.b, m.c, m.d})
      key = mix(key, v);
    key = mix(mix(key, p.state.tint), std::uint64_t{p.group});
    switch (pictures_.offer(o, key, {m.tx, m.ty}, bytesOf(area), needed)) {
      case SubtreePictures::Offer::Use:
        if (plain && p.fade >= 1) cover(pictures_.planned(o)->place);
        return true;
      case SubtreePictures::Offer::Make:
        jobs_.push_back({&o, p.state, area, plain && p.fade >= 1});
        return true;
      case SubtreePictures::Offer::Draw:
        break;
    }
    return false;
  }

  void cover(const PicturePlace& place) {
    const PixelRect& r = place.opaque;
    if (r.width > 0 && r.height > 0) covers_.push_back(r);
  }

  SubtreePictures& pictures_;
  const FrameParts& parts_;
  Rect damage_, target_;
  std::unordered_map<const DisplayObject*, Note> notes_;
  std::vector<Job> jobs_;
  std::vector<PixelRect> covers_;
};

}  // namespace

std::vector<PixelRect> planPictures(SubtreePictures& pictures, const FrameParts& parts,
                                    const Matrix& toDevice, const Rect& damage, const Rect& target,
                                    WorkerPool* pool) {
  Planner planner(pictures, parts, damage, target);
  planner.plan(toDevice);
  return planner.make(pool);
}

}  // namespace rt
