/*
 * Reduces an over-wide angle range before handing it to the ring, which does the drawing and
 * testing.
 */
#include "runtime/particles/SectorZone.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {
constexpr double kTurn = 2 * std::numbers::pi;
}  // namespace

double SectorZone::raisedLowerLimit(double minAngle, double maxAngle) {
  const double below = maxAngle - minAngle;
  if (!(below > kTurn)) return minAngle;
  // For -160 to 0, 160 / kTurn is about 25.46, so 25 turns are added. Exactly two turns leave one
  // full turn, not zero.
  return minAngle + kTurn * (std::ceil(below / kTurn) - 1);
}

SectorZone::SectorZone(Point centre, double outerRadius, double innerRadius, double minAngle,
                       double maxAngle)
    : RingZone(centre, outerRadius, innerRadius, raisedLowerLimit(minAngle, maxAngle), maxAngle) {}

}  // namespace rt
