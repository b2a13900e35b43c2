#pragma once

#include <numbers>

#include "runtime/particles/Zone.h"

namespace rt {

// The points between two circles around a centre (inner radius 0 makes it a disc). A draw takes
// the radius first, then the direction.
class RingZone : public Zone {
 public:
  RingZone(Point centre, double outerRadius, double innerRadius)
      : RingZone(centre, outerRadius, innerRadius, 0, 2 * std::numbers::pi) {}

  Point randomPoint() const override;
  bool contains(Point p) const override;

 protected:
  // Directions from lowAngle to highAngle, radians from +x toward +y.
  RingZone(Point centre, double outerRadius, double innerRadius, double lowAngle, double highAngle);

  double lowAngle() const { return lowAngle_; }
  double highAngle() const { return highAngle_; }

 private:
  Point centre_;
  double outer_, inner_;
  double lowAngle_, highAngle_;
};

// A filled circle.
class DiscZone : public RingZone {
 public:
  DiscZone(Point centre, double radius) : RingZone(centre, radius, 0) {}
};

}  // namespace rt
