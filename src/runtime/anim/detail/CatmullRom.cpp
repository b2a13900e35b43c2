/*
 * Evaluates a smooth curve at a progress value by choosing a segment and blending its two end
 * points with one neighbour on either side.
 */
#include "runtime/anim/detail/CatmullRom.h"

#include <algorithm>
#include <cmath>

namespace rt::tween {

CatmullRom::CatmullRom(std::vector<Point> points) : points_(std::move(points)) {}

Point CatmullRom::at(double progress) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_.front();
  const int segments = static_cast<int>(points_.size()) - 1;
  const double s = progress * segments;
  // Four points make three segments, so progress 0.5 gives s = 1.5, segment 1 and u = 0.5.
  // Progress 1.1 stays in segment 2 with u = 1.3.
  const int i = std::clamp(static_cast<int>(std::floor(s)), 0, segments - 1);
  const double u = s - i;
  const auto point = [&](int k) {
    return points_[static_cast<std::size_t>(std::clamp(k, 0, segments))];
  };
  const Point p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
  const auto blend = [u](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u +
                  (3 * b - a - 3 * c + d) * u * u * u);
  };
  return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace rt::tween
