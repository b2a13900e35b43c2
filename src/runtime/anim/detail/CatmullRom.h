#pragma once

#include <vector>

#include "runtime/display/Geometry.h"

namespace rt::tween {

// A smooth curve through points in order (uniform Catmull-Rom, ends held): progress 0 is the
// first point, 1 the last, and each segment between two points takes an equal share.
class CatmullRom {
 public:
  explicit CatmullRom(std::vector<Point> points);
  // Progress outside [0, 1] (back and elastic curves) carries on along the end segments.
  Point at(double progress) const;

 private:
  std::vector<Point> points_;
};

}  // namespace rt::tween
