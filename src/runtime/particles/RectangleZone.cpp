/*
 * Sorts two corners into edges once, so that drawing and testing need no further ordering. Both
 * edges count as inside.
 */
#include "runtime/particles/RectangleZone.h"

#include <algorithm>

#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

// Corners (5,1) and (2,4) give left 2, top 1, right 5, bottom 4.
RectangleZone::RectangleZone(Point corner, Point opposite)
    : left_(std::min(corner.x, opposite.x)),
      top_(std::min(corner.y, opposite.y)),
      right_(std::max(corner.x, opposite.x)),
      bottom_(std::max(corner.y, opposite.y)) {}

Point RectangleZone::randomPoint() const {
  // Drawn in its own statement so that x takes its random number before y.
  const double x = particleRandom(left_, right_);
  return {x, particleRandom(top_, bottom_)};
}

bool RectangleZone::contains(Point p) const {
  return p.x >= left_ && p.x <= right_ && p.y >= top_ && p.y <= bottom_;
}

}  // namespace rt
