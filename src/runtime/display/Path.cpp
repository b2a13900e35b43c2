/*
 * Records shapes as move, line, curve and close commands and answers bounds and hit tests from
 * them. Arcs, rectangles and ellipses are reduced to lines and cubics, so later steps know only
 * five commands. Queries work on polylines that flattened() builds once and keeps; an edit to the
 * commands must clear flatValid_, or bounds() and hits() go on using the old shape. Paint and
 * stroke width are read afresh at each query, so changing them needs no rebuild.
 */
#include "runtime/display/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr double kPi = std::numbers::pi;

int segmentsFor(double length) {
  // About one segment per 4 units: length 100 gives 27, while 5 is raised to 4 and 1000 cut to 64.
  // Callers pass the length of the control polygon, which is never shorter than the curve.
  return std::clamp(static_cast<int>(length / 4.0) + 2, 4, 64);
}

double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // t is where p projects onto the segment; clamping it measures to the nearer end beyond either
  // end. A segment of no length counts as its single point.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

// Winding contribution of one edge for a ray going right from p.
int winding(Point p, Point a, Point b) {
  // An edge includes its upper end but not its lower one, so a vertex level with p is not counted
  // twice and level edges add nothing. The product's sign tells whether p lies left of the edge:
  // for p (5, 5) and the edge (10, 0) to (10, 10) it is 50, so the result is 1.
  if (a.y <= p.y) {
    if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) return 1;
  } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
    return -1;
  }
  return 0;
}

}  // namespace

Path& Path::moveTo(double x, double y) {
  commands_.push_back({PathCommand::Op::Move, {{x, y}}});
  current_ = subpathStart_ = {x, y};
  flatValid_ = false;
  return *this;
}

Path& Path::lineTo(double x, double y) {
  // On an empty path the first line only sets the starting point and draws nothing.
  if (commands_.empty()) return moveTo(x, y);
  commands_.push_back({PathCommand::Op::Line, {{x, y}}});
  current_ = {x, y};
  flatValid_ = false;
  return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
  // Unlike lineTo, a curve on an empty path is drawn in full, from the current point.
  if (commands_.empty()) moveTo(current_.x, current_.y);
  commands_.push_back({PathCommand::Op::Quad, {{cx, cy}, {x, y}}});
  current_ = {x, y};
  flatValid_ = false;
  return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (commands_.empty()) moveTo(current_.x, current_.y);
  commands_.push_back({PathCommand::Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
  current_ = {x, y};
  flatValid_ = false;
  return *this;
}

Path& Path::close() {
  if (commands_.empty()) return *this;
  commands_.push_back({PathCommand::Op::Close, {}});
  // Drawing goes on from where the subpath began, which is why moveTo remembers that point.
  current_ = subpathStart_;
  flatValid_ = false;
  return *this;
}

// The endpoint-to-centre conversion of SVG's implementation notes, then cubic pieces of at most
// a quarter turn each.
Path& Path::arcTo(double rx, double ry, double xAxisRotationDeg, bool largeArc, bool sweep,
                  double x, double y) {
  const Point p0 = current_;
  // Equal ends do not define an ellipse, so nothing is added; a full turn needs two arcs, as in
  // ellipse().
  if (p0.x == x && p0.y == y) return *this;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) return lineTo(x, y);
  const double phi = xAxisRotationDeg * kPi / 180.0;
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double dx2 = (p0.x - x) / 2, dy2 = (p0.y - y) / 2;
  // Half the chord, turned into the frame of the ellipse's own axes.
  const double x1p = cp * dx2 + sp * dy2, y1p = -sp * dx2 + cp * dy2;
  const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  // Above 1 the radii are too small to span both ends, so they grow in proportion until they just
  // do. From (0, 0) to (20, 0) with radii 5, lambda is 4 and both radii become 10.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  // After such growth the numerator should be zero, but rounding can leave it slightly negative,
  // and the root would be NaN.
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // Two ellipses pass through both ends; the sign picks the centre that suits the flags.
  if (largeArc == sweep) coef = -coef;
  const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
  const double cx = cp * cxp - sp * cyp + (p0.x + x) / 2;
  const double cy = sp * cxp + cp * cyp + (p0.y + y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
  double dtheta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
  // atan2 gives the turn within half a circle either way. A full turn is added or taken off when
  // its direction disagrees with sweep: -90 degrees with sweep set becomes 270.
  if (!sweep && dtheta > 0) dtheta -= 2 * kPi;
  if (sweep && dtheta < 0) dtheta += 2 * kPi;

  // The small allowance stops a half turn that rounds slightly high from taking 3 pieces instead
  // of 2. At least one piece keeps the division below valid.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(dtheta) / (kPi / 2) - 1e-9)));
  const double step = dtheta / pieces;
  // The handle length that makes a cubic follow an arc: about 0.552 of the radius for a quarter
  // turn. It is negative for a negative step, so the handles follow the direction of travel.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  auto onEllipse = [&](double t) {
    return Point{cx + rx * std::cos(t) * cp - ry * std::sin(t) * sp,
                 cy + rx * std::cos(t) * sp + ry * std::sin(t) * cp};
  };
  auto derivative = [&](double t) {
    return Point{-rx * std::sin(t) * cp - ry * std::cos(t) * sp,
                 -rx * std::sin(t) * sp + ry * std::cos(t) * cp};
  };
  double t = theta1;
  for (int i = 0; i < pieces; ++i) {
    const double t2 = t + step;
    const Point a = onEllipse(t), b = onEllipse(t2);
    const Point da = derivative(t), db = derivative(t2);
    // The last piece ends on the exact point asked for, so rounding leaves no gap before the next
    // command.
    const Point end = i == pieces - 1 ? Point{x, y} : b;
    cubicTo(a.x + k * da.x, a.y + k * da.y, b.x - k * db.x, b.y - k * db.y, end.x, end.y);
    t = t2;
  }
  return *this;
}

Path& Path::rect(double x, double y, double w, double h, double rx, double ry) {
  if (rx <= 0 && ry <= 0) {
    return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
  }
  // A single given radius serves both directions. Each is then held to half its side, so opposite
  // corners cannot overlap: a width of 10 turns rx 8 into 5.
  if (rx <= 0) rx = ry;
  if (ry <= 0) ry = rx;
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  moveTo(x + rx, y).lineTo(x + w - rx, y).arcTo(rx, ry, 0, false, true, x + w, y + ry);
  lineTo(x + w, y + h - ry).arcTo(rx, ry, 0, false, true, x + w - rx, y + h);
  lineTo(x + rx, y + h).arcTo(rx, ry, 0, false, true, x, y + h - ry);
  lineTo(x, y + ry).arcTo(rx, ry, 0, false, true, x + rx, y);
  return close();
}

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
  moveTo(cx + rx, cy);
  arcTo(rx, ry, 0, false, true, cx - rx, cy);
  arcTo(rx, ry, 0, false, true, cx + rx, cy);
  return close();
}

void Path::transform(const Matrix& m) {
  for (auto& c : commands_)
    for (auto& p : c.p)
      p = m.apply(p);
  current_ = m.apply(current_);
  subpathStart_ = m.apply(subpathStart_);
  if (fill.gradient) {
    // The gradient is held by shared pointer, so a copy is changed and other holders keep theirs.
    auto g = std::make_shared<Gradient>(*fill.gradient);
    g->transform = m * g->transform;
    fill.gradient = g;
  }
  if (stroke.paint.gradient) {
    auto g = std::make_shared<Gradient>(*stroke.paint.gradient);
    g->transform = m * g->transform;
    stroke.paint.gradient = g;
  }
  // The square root of the area factor gives one width for uneven scales: scaling by 4 and 1
  // doubles the stroke. Mirroring does not make it negative.
  const double scale = std::sqrt(std::fabs(m.determinant()));
  stroke.width *= scale;
  flatValid_ = false;
}

const std::vector<Path::Polyline>& Path::flattened() const {
  if (flatValid_) return flat_;
  flat_.clear();
  Point cur;
  for (const auto& c : commands_) {
    switch (c.op) {
      case PathCommand::Op::Move:
        flat_.push_back({{c.p[0]}, false});
        cur = c.p[0];
        break;
      case PathCommand::Op::Line:
        // With no subpath yet there is no polyline to extend, so one starts at cur, still (0, 0)
        // here.
        if (flat_.empty()) flat_.push_back({{cur}, false});
        flat_.back().points.push_back(c.p[0]);
        cur = c.p[0];
        break;
      case PathCommand::Op::Quad: {
        if (flat_.empty()) flat_.push_back({{cur}, false});
        const Point p0 = cur, p1 = c.p[0], p2 = c.p[1];
        const int n = segmentsFor(std::hypot(p1.x - p0.x, p1.y - p0.y) +
                                  std::hypot(p2.x - p1.x, p2.y - p1.y));
        // Starts at 1 because the curve's first point is already in the list; the last step, t =
        // 1, gives the end point.
        for (int i = 1; i <= n; ++i) {
          const double t = static_cast<double>(i) / n, u = 1 - t;
          flat_.back().points.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                         u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
        }
        cur = p2;
        break;
      }
      case PathCommand::Op::Cubic: {
        if (flat_.empty()) flat_.push_back({{cur}, false});
        const Point p0 = cur, p1 = c.p[0], p2 = c.p[1], p3 = c.p[2];
        const int n = segmentsFor(std::hypot(p1.x - p0.x, p1.y - p0.y) +
                                  std::hypot(p2.x - p1.x, p2.y - p1.y) +
                                  std::hypot(p3.x - p2.x, p3.y - p2.y));
        for (int i = 1; i <= n; ++i) {
          const double t = static_cast<double>(i) / n, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
          flat_.back().points.push_back({a * p0.x + b * p1.x + cc * p2.x + d * p3.x,
                                         a * p0.y + b * p1.y + cc * p2.y + d * p3.y});
        }
        cur = p3;
        break;
      }
      case PathCommand::Op::Close:
        if (!flat_.empty()) {
          // Only the flag is set and the first point is not repeated; hits() adds the closing edge
          // itself.
          flat_.back().closed = true;
          cur = flat_.back().points.front();
        }
        break;
    }
  }
  flatValid_ = true;
  return flat_;
}

Rect Path::bounds() const {
  Rect r;
  // A path that paints nothing takes no room, whatever its commands.
  if (!fill.paints() && !stroke.paint.paints()) return r;
  for (const auto& line : flattened())
    for (const auto& p : line.points)
      r.include(p);
  if (stroke.paint.paints() && !r.empty) {
    // The stroke is centred on the line, so half its width lies outside on each side.
    const double h = stroke.width / 2;
    r = Rect::of(r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h);
  }
  return r;
}

bool Path::hits(Point p) const {
  const auto& lines = flattened();
  if (fill.paints()) {
    int wind = 0;
    int crossings = 0;
    for (const auto& line : lines) {
      const auto& pts = line.points;
      for (std::size_t i = 0; i < pts.size(); ++i) {
        // The index wraps round, so an open subpath is filled as if closed.
        const int w = winding(p, pts[i], pts[(i + 1) % pts.size()]);
        wind += w;
        crossings += w != 0 ? 1 : 0;
      }
    }
    // For two nested squares drawn the same way, a point in the inner one has winding 2 and 2
    // crossings: inside under NonZero, outside otherwise.
    if (fillRule == FillRule::NonZero ? wind != 0 : (crossings % 2) == 1) return true;
  }
  if (stroke.paint.paints()) {
    // Thin strokes still hit within half a unit: a width of 0.2 reaches 0.5 instead of 0.1.
    const double h = std::max(stroke.width / 2, 0.5);
    for (const auto& line : lines) {
      const auto& pts = line.points;
      for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        if (distanceToSegment(p, pts[i], pts[i + 1]) <= h) return true;
      // The edge from last point to first carries a stroke only when the subpath was closed,
      // unlike the fill above.
      if (line.closed && pts.size() > 1 && distanceToSegment(p, pts.back(), pts.front()) <= h)
        return true;
    }
  }
  return false;
}

}  // namespace rt
