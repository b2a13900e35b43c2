#pragma once

#include "runtime/particles/Zone.h"

namespace rt {

// The segment between two points.
class LineZone : public Zone {
 public:
  LineZone(Point from, Point to) : from_(from), to_(to) {}

  Point randomPoint() const override;
  bool contains(Point p) const override;

 private:
  Point from_, to_;
};

}  // namespace rt
