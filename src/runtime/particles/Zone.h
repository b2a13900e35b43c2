#pragma once

#include "runtime/display/Geometry.h"

namespace rt {

// An area of the plane that particles are placed in, take their velocity from, or must stay in.
// Random points are spread uniformly by area (by length for a line) and come from the particle
// stream.
class Zone {
 public:
  Zone() = default;
  Zone(const Zone&) = delete;
  Zone& operator=(const Zone&) = delete;
  virtual ~Zone() = default;

  virtual Point randomPoint() const = 0;
  // Edges count as inside.
  virtual bool contains(Point p) const = 0;
};

}  // namespace rt
