#pragma once

#include <algorithm>
#include <limits>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned rectangle. An empty one (the default) unites as nothing.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool empty = true;

  static Rect of(double x, double y, double w, double h) { return {x, y, w, h, false}; }
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const {
    return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }
  bool intersects(const Rect& o) const {
    return !empty && !o.empty && x <= o.right() && o.x <= right() && y <= o.bottom() &&
           o.y <= bottom();
  }
  Rect united(const Rect& o) const;
  Rect intersected(const Rect& o) const;
  // Grows to take in a point.
  void include(Point p);
};

// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // x and y, then rotation (degrees, clockwise on screen), horizontal shear (degrees), scale.
  static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg,
                        double skewXDeg);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point applyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  Rect apply(const Rect& r) const;
  Matrix inverted() const;
  double determinant() const { return a * d - b * c; }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

// outer * inner: apply inner first, then outer.
Matrix operator*(const Matrix& outer, const Matrix& inner);

}  // namespace rt
