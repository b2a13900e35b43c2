#pragma once

#include "runtime/particles/Zone.h"

namespace rt {

// One point: every draw gives it.
class PointZone : public Zone {
 public:
  explicit PointZone(Point p) : point_(p) {}

  Point randomPoint() const override { return point_; }
  bool contains(Point p) const override { return p == point_; }

 private:
  Point point_;
};

}  // namespace rt
