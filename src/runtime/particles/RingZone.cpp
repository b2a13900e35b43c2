#include "runtime/particles/RingZone.h"

#include <algorithm>
#include <cmath>

#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

namespace {
constexpr double kTurn = 2 * std::numbers::pi;
// Directions computed from points miss the limits by rounding.
constexpr double kAngleSlack = 1e-9;
}  // namespace

RingZone::RingZone(Point centre, double outerRadius, double innerRadius, double lowAngle,
                   double highAngle)
    : centre_(centre),
      outer_(outerRadius),
      inner_(innerRadius),
      lowAngle_(lowAngle),
      highAngle_(highAngle) {}

Point RingZone::randomPoint() const {
  // Uniform by area: the square of the radius is uniform between the squares of the limits.
  const double r = std::sqrt(particleRandom(inner_ * inner_, outer_ * outer_));
  const double angle = particleRandom(lowAngle_, highAngle_);
  return {centre_.x + r * std::cos(angle), centre_.y + r * std::sin(angle)};
}

bool RingZone::contains(Point p) const {
  const double dx = p.x - centre_.x, dy = p.y - centre_.y;
  const double d = std::hypot(dx, dy);
  if (d < std::min(inner_, outer_) || d > std::max(inner_, outer_)) return false;
  const double span = std::abs(highAngle_ - lowAngle_);
  if (span >= kTurn || d == 0) return true;
  const double from = std::min(lowAngle_, highAngle_);
  const double past = std::fmod(std::fmod(std::atan2(dy, dx) - from, kTurn) + kTurn, kTurn);
  return past <= span + kAngleSlack || past >= kTurn - kAngleSlack;
}

}  // namespace rt
