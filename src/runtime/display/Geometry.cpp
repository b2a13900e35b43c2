/*
 * Supplies the rectangle and affine matrix arithmetic behind bounds, placement and hit tests.
 * Rectangles grow point by point from an empty one, and matrices combine with the inner transform
 * applied first.
 */
#include "runtime/display/Geometry.h"

#include <cmath>
#include <numbers>

namespace rt {

Rect Rect::united(const Rect& o) const {
  // An empty rectangle must be skipped, or its (0, 0) corner would stretch the result to the
  // origin.
  if (empty) return o;
  if (o.empty) return *this;
  const double l = std::min(x, o.x), t = std::min(y, o.y);
  const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
  return of(l, t, r - l, b - t);
}

Rect Rect::intersected(const Rect& o) const {
  // Touching edges count: 0 to 10 against 10 to 20 gives a rectangle of width 0 at 10, which is
  // not empty.
  if (!intersects(o)) return {};
  const double l = std::max(x, o.x), t = std::max(y, o.y);
  const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  return of(l, t, r - l, b - t);
}

void Rect::include(Point p) {
  if (empty) {
    *this = of(p.x, p.y, 0, 0);
    return;
  }
  const double l = std::min(x, p.x), t = std::min(y, p.y);
  const double r = std::max(right(), p.x), b = std::max(bottom(), p.y);
  *this = of(l, t, r - l, b - t);
}

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDeg,
                       double skewXDeg) {
  const double r = rotationDeg * std::numbers::pi / 180.0;
  const double cr = std::cos(r), sr = std::sin(r);
  const double k = skewXDeg == 0 ? 0.0 : std::tan(skewXDeg * std::numbers::pi / 180.0);
  // Rotate · SkewX(k) · Scale(sx, sy)
  Matrix m;
  // (a, b) is where the x axis goes: a rotation of 90 gives (0, scaleX), which points down the
  // screen.
  m.a = cr * scaleX;
  m.b = sr * scaleX;
  m.c = (cr * k - sr) * scaleY;
  m.d = (sr * k + cr) * scaleY;
  m.tx = x;
  m.ty = y;
  return m;
}

Rect Matrix::apply(const Rect& r) const {
  if (r.empty) return {};
  Rect out;
  // Rotation can make any corner the outermost, so all four are taken in.
  out.include(apply(Point{r.x, r.y}));
  out.include(apply(Point{r.right(), r.y}));
  out.include(apply(Point{r.x, r.bottom()}));
  out.include(apply(Point{r.right(), r.bottom()}));
  return out;
}

Matrix Matrix::inverted() const {
  const double det = determinant();
  // With no usable inverse, all points map to (-tx, -ty); callers that need to know test the
  // determinant first.
  if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
  Matrix m;
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

Matrix operator*(const Matrix& o, const Matrix& i) {
  return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
          o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

}  // namespace rt
