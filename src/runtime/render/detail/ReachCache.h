#pragma once

#include <cstdint>
#include <unordered_map>

#include "runtime/display/Shape.h"

namespace rt {

// The reach of shapes (see reachOf), kept while their paths stay as they are: finding it walks
// every point of every path. One thread at a time; reach of shapes not asked for in a frame is
// let go at its end.
class ReachCache {
 public:
  const Rect& reachOf(const Shape& shape);
  // The reach found this frame, or null: safe from several threads while nobody calls reachOf.
  const Rect* find(const Shape& shape) const;
  void endFrame();

 private:
  struct Entry {
    std::uint64_t paths = 0;  // the shape's paths revision
    Rect reach;
    std::uint64_t lastFrame = 0;
  };
  std::unordered_map<const Shape*, Entry> entries_;
  std::uint64_t frame_ = 1;
};

}  // namespace rt
