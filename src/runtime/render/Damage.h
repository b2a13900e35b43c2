#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"

namespace rt {

class ReachCache;

// A rectangle of whole device pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels of a kept picture that must be drawn again: whole tiles, as rectangles that do not
// overlap, or the whole picture.
struct Damage {
  std::vector<PixelRect> rects;
  bool whole = false;
  int width = 0, height = 0;  // the picture's

  static Damage all(int width, int height);
  bool none() const { return rects.empty(); }
  // The share of the picture's pixels the rectangles cover.
  double share() const;
  PixelRect bounds() const;
};

// Finds what changed in a display tree between the frames of a kept picture. Promises:
// - the first frame, and any frame with another picture size or root transform, is all damage;
// - a frame in which no display object changed anywhere is found without walking the tree, and
//   has no damage;
// - otherwise every drawn object whose own content, transform, opacity, tint, mask or scroll
//   clip changed, or that appeared, disappeared or moved among its siblings, damages the tiles
//   under its old and its new ink;
// - above a quarter of the picture the damage is the whole picture: drawing it all costs less.
class DamageTracker {
 public:
  static constexpr int kTile = 64;
  static constexpr double kWholeShare = 0.25;

  DamageTracker();
  ~DamageTracker();
  DamageTracker(DamageTracker&&) noexcept;
  DamageTracker& operator=(DamageTracker&&) noexcept;

  Damage update(const DisplayObject& root, const Matrix& toDevice, int width, int height);
  // Forgets the kept frame, so the next update is all damage (the picture was lost).
  void reset() { started_ = false; }

 private:
  struct Record {
    std::uint64_t revision = 0;
    std::uint64_t look = 0;  // transform, opacity, tint and clips it is drawn under
    Rect ink;                // device pixels
  };
  struct Walk;
  void mark(const Rect& deviceInk);

  bool started_ = false;
  std::uint64_t revision_ = 0;
  Matrix toDevice_;
  int width_ = 0, height_ = 0;
  std::unordered_map<const DisplayObject*, Record> records_;
  std::vector<std::uint8_t> tiles_;
  int columns_ = 0, rows_ = 0;
  std::unique_ptr<ReachCache> reach_;
};

}  // namespace rt
