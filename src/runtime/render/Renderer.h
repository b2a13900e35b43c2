#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"
#include "runtime/render/Damage.h"
#include "runtime/render/detail/ShapeCache.h"
#include "runtime/render/detail/WorkerPool.h"

namespace rt {

class OpaqueImages;
class ReachCache;
class Stamps;
class SubtreePictures;
class TextPictures;

// Draws display trees with Cairo. Promises:
// - the object is drawn in its own space under `toDevice` (its own x, y, scale, rotation and
//   skew are not applied; its alpha, tint, mask and scroll rectangle are), over what is there;
// - hidden objects and objects at alpha 0 draw nothing, neither do masks: a mask's drawn
//   geometry (at full opacity, whatever its paints and alpha) clips the object it masks;
// - a mask is placed by its own transform in its parent's space, or in the masked object's
//   parent space when it has no parent;
// - a translucent object with overlapping parts is composed first and then faded as one;
// - tints (channel·(1 − a) + tint·a) of nested objects compose, the innermost first;
// - objects whose transform collapses to nothing (scale 0) or is not finite draw nothing.
// - children that their container gives a look (Container::childLook) are copied from pictures of
//   that look, made once a size and angle and kept while memory allows.
class Renderer {
 public:
  enum class Cache { None, Shapes, Pictures };
  // A host that draws the same tree every frame keeps shape pictures between frames (see
  // ShapeCache), and with Pictures also pictures of whole subtrees that kept their look, however
  // they moved (see SubtreePictures). A composited subtree gives the pixels of drawing it up to
  // the rounding of blending one picture instead of its parts; moved by a fraction of a pixel,
  // it is sampled between pixels or, moving fast, put on the nearest whole pixel. A one-off
  // picture has no use for either. A picture is drawn as eight horizontal bands (one a row when
  // it has fewer rows), each with its own shape pictures; with more than one thread the bands
  // are shared among threads kept for the renderer's life. The bands are the same whatever the
  // thread count, so threads never change a pixel. Texts are shaped and rasterized once for all
  // bands, one at a time, and composited by each.
  explicit Renderer(Cache cache = Cache::None, int threads = 1);
  ~Renderer();
  Renderer(Renderer&&) noexcept;
  Renderer& operator=(Renderer&&) noexcept;

  // One a hardware thread, no more than there are bands.
  static int defaultThreads();

  // Draws into a picture the caller owns (the window's frame, for instance). The tree must not
  // change until it returns.
  void draw(Image& target, const DisplayObject& object, const Matrix& toDevice);
  // Draws only the damaged pixels (over what is there; the caller clears them first), giving
  // the pixels a whole draw would, up to rounding where a gradient or a turned picture is cut by
  // the damage's edge.
  void draw(Image& target, const DisplayObject& object, const Matrix& toDevice,
            const Damage& damage);
  // Clears the damaged pixels to `background` and draws them, giving the pixels a clear and the
  // draw above would. Pixels inside an opaque rectangle or opaque picture the tree paints are not
  // cleared: it hides whatever was there. Each band clears its own rows.
  void draw(Image& target, const DisplayObject& object, const Matrix& toDevice,
            const Damage& damage, std::uint32_t background);

 private:
  ShapeCache* shapesOf(std::size_t band);
  void drawDamage(Image& target, const DisplayObject& object, const Matrix& toDevice,
                  const Damage& damage, const std::uint32_t* background);

  std::vector<ShapeCache> shapes_;             // one a band, none without the cache
  std::unique_ptr<TextPictures> texts_;        // shared by the bands
  std::unique_ptr<ReachCache> reach_;          // filled before the bands start, read by them
  std::unique_ptr<Stamps> stamps_;             // likewise
  std::unique_ptr<OpaqueImages> opaque_;       // likewise
  std::unique_ptr<SubtreePictures> pictures_;  // chosen before the bands start, read by them
  std::unique_ptr<WorkerPool> pool_;
};

}  // namespace rt
