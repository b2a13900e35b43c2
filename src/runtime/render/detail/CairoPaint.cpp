/*
 * Turns paths and paints of the display model into Cairo calls. paintPath first decides whether a
 * fill or a stroke would show, lays the outline down once through appendPath, then picks a source
 * and paints for each of the two. Solid colours and gradient stops both pass through the
 * ColorTint, while opacity stays apart and goes into alpha. The context carries the state between
 * these steps and nothing is saved or restored, so source, fill rule and line settings stay
 * changed afterwards.
 */
#include "runtime/render/detail/CairoPaint.h"

#include <cmath>

#include "runtime/image/CairoHandles.h"

namespace rt {

namespace {

cairo_line_cap_t capOf(LineCap cap) {
  switch (cap) {
    case LineCap::Round:
      return CAIRO_LINE_CAP_ROUND;
    case LineCap::Square:
      return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Butt:
      break;
  }
  return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t joinOf(LineJoin join) {
  switch (join) {
    case LineJoin::Round:
      return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::Bevel:
      return CAIRO_LINE_JOIN_BEVEL;
    case LineJoin::Miter:
      break;
  }
  return CAIRO_LINE_JOIN_MITER;
}

cairo_matrix_t cairoMatrix(const Matrix& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return out;
}

CairoPattern gradientPattern(const Gradient& g, double opacity, const ColorTint& tint) {
  // In the radial case (x2, y2) is the focal point, a circle of radius 0 at offset 0, and the
  // circle of radius r round (x1, y1) is offset 1.
  CairoPattern pattern(g.kind == Gradient::Kind::Linear
                           ? cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2)
                           : cairo_pattern_create_radial(g.x2, g.y2, 0, g.x1, g.y1, g.r));
  for (const GradientStop& stop : g.stops) {
    double r = 0, gr = 0, b = 0;
    tint.apply(stop.color, r, gr, b);
    cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, r, gr, b, stop.opacity * opacity);
  }
  // A singular gradient transform would put the context in an error state; such a gradient
  // has no extent, so its first stop colours the whole area.
  if (const double det = g.transform.determinant(); det != 0 && std::isfinite(det)) {
    // Cairo's pattern matrix leads from user space to the gradient's space, hence the inverse:
    // under a transform that doubles sizes, user x = 100 looks up the gradient at 50.
    cairo_matrix_t m = cairoMatrix(g.transform.inverted());
    cairo_pattern_set_matrix(pattern.get(), &m);
  }
  return pattern;
}

}  // namespace

void appendPath(cairo_t* cr, const Path& path) {
  for (const PathCommand& c : path.commands()) {
    switch (c.op) {
      case PathCommand::Op::Move:
        cairo_move_to(cr, c.p[0].x, c.p[0].y);
        break;
      case PathCommand::Op::Line:
        cairo_line_to(cr, c.p[0].x, c.p[0].y);
        break;
      case PathCommand::Op::Quad: {
        double x0 = c.p[0].x, y0 = c.p[0].y;
        // With no current point the curve starts at its own control point, which is also where
        // cairo_curve_to would begin.
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
        const Point q = c.p[0], e = c.p[1];
        // Cairo has only cubics; the same curve has its control points two thirds of the way from
        // each end to q. From (0,0) by q (3,3) to (6,0) they are (2,2) and (4,2).
        cairo_curve_to(cr, x0 + 2.0 / 3.0 * (q.x - x0), y0 + 2.0 / 3.0 * (q.y - y0),
                       e.x + 2.0 / 3.0 * (q.x - e.x), e.y + 2.0 / 3.0 * (q.y - e.y), e.x, e.y);
        break;
      }
      case PathCommand::Op::Cubic:
        cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
        break;
      case PathCommand::Op::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

void setPaintSource(cairo_t* cr, const Paint& paint, double opacity, const ColorTint& tint) {
  // A gradient paint that holds no gradient falls through to its solid colour.
  if (paint.kind == Paint::Kind::Gradient && paint.gradient) {
    CairoPattern pattern = gradientPattern(*paint.gradient, paint.opacity * opacity, tint);
    // The context takes its own reference, so the pattern outlives the local handle.
    cairo_set_source(cr, pattern.get());
    return;
  }
  double r = 0, g = 0, b = 0;
  tint.apply(paint.color, r, g, b);
  cairo_set_source_rgba(cr, r, g, b, paint.opacity * opacity);
}

void paintPath(cairo_t* cr, const Path& path, double opacity, const ColorTint& tint,
               bool geometryOnly) {
  const double own = geometryOnly ? 1 : opacity * path.opacity;
  const bool fills = path.fill.paints() && (geometryOnly || path.fill.opacity * own > 0);
  const bool strokes = path.stroke.paint.paints() && path.stroke.width > 0 &&
                       (geometryOnly || path.stroke.paint.opacity * own > 0);
  if (!fills && !strokes) return;
  cairo_new_path(cr);
  appendPath(cr, path);
  if (fills) {
    cairo_set_fill_rule(cr, path.fillRule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                               : CAIRO_FILL_RULE_WINDING);
    if (geometryOnly)
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
    else
      setPaintSource(cr, path.fill, own, tint);
    // Preserving the path lets the stroke reuse it; the stroke comes second and so covers the
    // inner half of its width over the fill.
    cairo_fill_preserve(cr);
  }
  if (strokes) {
    cairo_set_line_width(cr, path.stroke.width);
    cairo_set_line_cap(cr, capOf(path.stroke.cap));
    cairo_set_line_join(cr, joinOf(path.stroke.join));
    if (geometryOnly)
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
    else
      setPaintSource(cr, path.stroke.paint, own, tint);
    cairo_stroke_preserve(cr);
  }
  // Both paint calls kept the outline, so it is dropped here lest the caller's next path grow from
  // it.
  cairo_new_path(cr);
}

}  // namespace rt
