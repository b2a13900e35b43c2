#pragma once

#include "runtime/particles/RingZone.h"

namespace rt {

// A ring limited to the directions from minAngle to maxAngle (radians from +x toward +y, so
// clockwise on screen). A lower limit more than one turn below the upper one is raised by whole
// turns until it lies within one turn below it: −160 and 0 span −2.920 to 0.
class SectorZone : public RingZone {
 public:
  SectorZone(Point centre, double outerRadius, double innerRadius, double minAngle,
             double maxAngle);

  double minAngle() const { return lowAngle(); }
  double maxAngle() const { return highAngle(); }

  static double raisedLowerLimit(double minAngle, double maxAngle);
};

}  // namespace rt
