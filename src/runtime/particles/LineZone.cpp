/*
 * Draws points along a segment by interpolating between its ends, and tests membership by
 * splitting a point's offset into a distance across the line and one along it.
 */
#include "runtime/particles/LineZone.h"

#include <algorithm>
#include <cmath>

#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

namespace {
// Points computed on the segment miss it by rounding.
constexpr double kOnLine = 1e-9;
}  // namespace

Point LineZone::randomPoint() const {
  const double t = particleRandom(0, 1);
  return {from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
}

bool LineZone::contains(Point p) const {
  const double dx = to_.x - from_.x, dy = to_.y - from_.y;
  const double length = std::hypot(dx, dy);
  // A segment of no length has no direction to divide by, so it is tested as a point.
  if (length == 0) return std::hypot(p.x - from_.x, p.y - from_.y) <= kOnLine;
  // The cross product over the length is the distance from the line, the dot product the distance
  // along it. For (0,0) to (3,4), the point (1.5,2) gives 0 across and 2.5 along, of 5.
  const double across = std::abs((p.x - from_.x) * dy - (p.y - from_.y) * dx) / length;
  const double along = ((p.x - from_.x) * dx + (p.y - from_.y) * dy) / length;
  return across <= kOnLine * std::max(1.0, length) && along >= -kOnLine &&
         along <= length + kOnLine;
}

}  // namespace rt
