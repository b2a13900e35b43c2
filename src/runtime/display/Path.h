#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct GradientStop {
  double offset = 0;
  std::uint32_t color = 0;  // 0xRRGGBB
  double opacity = 1;
};

struct Gradient {
  enum class Kind { Linear, Radial };
  Kind kind = Kind::Linear;
  // Linear: from (x1, y1) to (x2, y2). Radial: centre (x1, y1), radius r, focus (x2, y2).
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0, r = 1;
  std::vector<GradientStop> stops;
  Matrix transform;  // from gradient space to the shape's space
};

// How an area or an outline is painted. None paints nothing and has no area.
struct Paint {
  enum class Kind { None, Solid, Gradient };
  Kind kind = Kind::None;
  std::uint32_t color = 0;  // 0xRRGGBB
  double opacity = 1;       // 0 is invisible but still hit
  std::shared_ptr<const Gradient> gradient;

  static Paint none() { return {}; }
  static Paint solid(std::uint32_t rgb, double opacity = 1) {
    return {Kind::Solid, rgb, opacity, nullptr};
  }
  bool paints() const { return kind != Kind::None; }
};

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class FillRule { NonZero, EvenOdd };

struct Stroke {
  Paint paint;
  double width = 1;
  LineCap cap = LineCap::Butt;
  LineJoin join = LineJoin::Miter;
};

struct PathCommand {
  enum class Op { Move, Line, Quad, Cubic, Close };
  Op op = Op::Move;
  Point p[3];  // Move/Line: p[0]; Quad: control p[0], end p[1]; Cubic: p[0], p[1], end p[2]
};

// One painted outline: commands in the shape's space, with its fill and stroke.
class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // An elliptical arc as in SVG's "A" command, from the current point to (x, y).
  Path& arcTo(double rx, double ry, double xAxisRotationDeg, bool largeArc, bool sweep, double x,
              double y);
  Path& close();

  Path& rect(double x, double y, double w, double h, double rx = 0, double ry = 0);
  Path& ellipse(double cx, double cy, double rx, double ry);
  Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

  // Applies a transform to every point (the art loader bakes element transforms in).
  void transform(const Matrix& m);

  Paint fill;
  Stroke stroke;
  FillRule fillRule = FillRule::NonZero;
  double opacity = 1;

  const std::vector<PathCommand>& commands() const { return commands_; }
  Point currentPoint() const { return current_; }

  // Flattened outline: one polyline per subpath, closed ones flagged.
  struct Polyline {
    std::vector<Point> points;
    bool closed = false;
  };
  const std::vector<Polyline>& flattened() const;
  Rect bounds() const;       // fill area and stroke, in the shape's space
  bool hits(Point p) const;  // inside the fill, or on the stroke

 private:
  std::vector<PathCommand> commands_;
  Point current_;
  Point subpathStart_;
  mutable std::vector<Polyline> flat_;
  mutable bool flatValid_ = false;
};

}  // namespace rt
