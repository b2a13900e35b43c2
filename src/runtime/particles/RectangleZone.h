#pragma once

#include "runtime/particles/Zone.h"

namespace rt {

// The axis-aligned rectangle with two opposite corners, given in either order.
class RectangleZone : public Zone {
 public:
  RectangleZone(Point corner, Point opposite);

  Point randomPoint() const override;
  bool contains(Point p) const override;

 private:
  double left_, top_, right_, bottom_;
};

}  // namespace rt
