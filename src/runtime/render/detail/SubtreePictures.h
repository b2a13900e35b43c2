#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"
#include "runtime/render/Damage.h"

namespace rt {

// Where a picture lands this frame: its corner in device pixels, whether that is a whole pixel
// (copied as it is) or between pixels (sampled between them), the whole pixels it touches and
// those it covers with opaque pixels alone.
struct PicturePlace {
  double x = 0, y = 0;
  bool whole = true;
  PixelRect outer, opaque;
};

// Drawn pictures of whole subtrees that look the same from frame to frame but for where they
// are: a subtree is known by a key of its content and of the scale, rotation, opacity and tint
// it is drawn under, never its translation, so a panned or moved subtree is composited from its
// picture. Promises:
// - a subtree is worth a picture once it is offered twice running with one key, the frame that
//   makes the picture already compositing it; each picture of it that served only a few frames
//   doubles the run the next one waits for;
// - a picture moved by whole pixels is placed on whole pixels; one moved by a fraction of a
//   pixel lands between pixels while it glides slower than a pixel a frame, where a whole-pixel
//   step would show, and on the nearest whole pixel while it moves faster; standing still, it
//   keeps the place it had;
// - a picture that no longer holds the pixels needed of its subtree is made again;
// - the pictures together never hold more than the capacity; the least recently drawn go first,
//   and a picture larger than the capacity is never made;
// - pictures of objects that are gone are let go at the end of the frame.
// Offers and stores come from one thread; `planned` may be called from several at once while
// no offer or store runs.
class SubtreePictures {
 public:
  struct Picture {
    Image image;
    Point origin;      // the picture's top-left corner in device pixels when it was drawn
    Point drawnAt;     // the subtree's device translation then
    PixelRect opaque;  // the picture's pixels that are all opaque, in its own pixels
  };
  struct Planned {
    const Picture* picture;
    PicturePlace place;
  };
  enum class Offer { Draw, Use, Make };

  explicit SubtreePictures(std::size_t capacityBytes);

  // The subtree drawn now at the device translation `at`, its picture to hold at least the
  // device pixels `needed` (none: all of it). Draw: draw it as usual. Use: composite
  // planned(object). Make: draw a picture of `bytes` and store it.
  Offer offer(const DisplayObject& object, std::uint64_t key, Point at, std::size_t bytes,
              const PixelRect& needed = {});
  void store(const DisplayObject& object, Picture picture);
  // The picture offered for this frame and its place, or null.
  const Planned* planned(const DisplayObject& object) const;
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> owner;  // a new object at the same address is not this one
    std::uint64_t key = 0;
    std::uint64_t offered = 0;  // the last frame it was offered
    std::uint64_t used = 0;     // the last frame its picture was planned
    int run = 0;                // frames offered running with this key
    int patience = 2;           // the run that earns a picture
    int uses = 0;               // frames its picture served
    std::size_t reserved = 0;   // bytes held for a picture being made
    Point at;                   // the translation it was last offered at
    bool snapped = false;       // whether its picture was last put on the nearest whole pixel
    std::unique_ptr<Picture> picture;
    Planned planned{nullptr, {}};
  };
  bool makeRoom(std::size_t bytes);
  static std::size_t sizeOf(const Picture& p);

  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::unordered_map<const DisplayObject*, Entry> entries_;
  std::uint64_t frame_ = 1;
};

// Where a picture lands with its subtree at the device translation `at`, put on the nearest
// whole pixel when `snap`.
PicturePlace placedPicture(const SubtreePictures::Picture& picture, Point at, bool snap);

}  // namespace rt
