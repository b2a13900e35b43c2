/*
 * Reads a gradient element into a GradientSpec and turns such a spec into the Paint for one shape.
 * readGradient() checks the units first, because they decide the default coordinates and whether
 * percentages may be used. gradientPaint() fits box coordinates to the shape's bounds through the
 * gradient's transform, leaving the coordinates themselves as read.
 */
#include "runtime/art/detail/SvgGradient.h"

#include <algorithm>
#include <memory>
#include <string>

#include "runtime/art/detail/SvgValues.h"

namespace rt::svg {

namespace {

double coordinate(const pugi::xml_node& element, const char* name, double fallback,
                  bool boundingBoxUnits) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return fallback;
  bool percent = false;
  const double value = parseFraction(attribute.value(), &percent);
  // A percentage has already become a fraction here, 50% being 0.5, which has meaning only against
  // a bounding box.
  if (percent && !boundingBoxUnits)
    throw ValueError(std::string(name) + ": percentages need gradientUnits=\"objectBoundingBox\"");
  return value;
}

}  // namespace

GradientSpec readGradient(const pugi::xml_node& element) {
  GradientSpec spec;
  const std::string units = element.attribute("gradientUnits").as_string("objectBoundingBox");
  if (units != "objectBoundingBox" && units != "userSpaceOnUse")
    throw ValueError("gradientUnits must be objectBoundingBox or userSpaceOnUse, not \"" + units +
                     "\"");
  spec.boundingBoxUnits = units == "objectBoundingBox";
  const bool box = spec.boundingBoxUnits;
  Gradient& g = spec.gradient;
  if (std::string_view(element.name()) == "linearGradient") {
    g.kind = Gradient::Kind::Linear;
    g.x1 = coordinate(element, "x1", 0, box);
    g.y1 = coordinate(element, "y1", 0, box);
    g.x2 = coordinate(element, "x2", box ? 1 : 0, box);
    g.y2 = coordinate(element, "y2", 0, box);
  } else {
    g.kind = Gradient::Kind::Radial;
    g.x1 = coordinate(element, "cx", box ? 0.5 : 0, box);
    g.y1 = coordinate(element, "cy", box ? 0.5 : 0, box);
    g.r = coordinate(element, "r", box ? 0.5 : 0, box);
    if (g.r < 0) throw ValueError("a radialGradient's r must not be negative");
    // The focus falls back to the centre, so cx and cy must be read before it.
    g.x2 = coordinate(element, "fx", g.x1, box);
    g.y2 = coordinate(element, "fy", g.y1, box);
  }
  if (const auto t = element.attribute("gradientTransform"))
    g.transform = parseTransform(t.value());
  // Offsets 0, 0.6, 0.3 come out as 0, 0.6, 0.6, and 150% is held at 1.
  double previous = 0;
  for (const pugi::xml_node& stop : element.children("stop")) {
    GradientStop s;
    // Offsets never go back: a smaller one is taken as the one before, as SVG says.
    s.offset = std::max(
        previous, std::clamp(parseFraction(stop.attribute("offset").as_string("0")), 0.0, 1.0));
    const Color color = parseColor(stop.attribute("stop-color").as_string("black"));
    if (color.none) throw ValueError("a stop-color must be a colour");
    s.color = color.rgb;
    s.opacity = std::clamp(parseFraction(stop.attribute("stop-opacity").as_string("1")), 0.0, 1.0);
    previous = s.offset;
    g.stops.push_back(s);
  }
  return spec;
}

Paint gradientPaint(const GradientSpec& spec, const Rect& geometryBounds, double opacity) {
  const auto& stops = spec.gradient.stops;
  if (stops.empty()) return Paint::none();
  // One stop has nothing to blend with, so its opacity is multiplied into the shape's.
  if (stops.size() == 1) return Paint::solid(stops[0].color, opacity * stops[0].opacity);
  // A copy, since the box transform below differs from shape to shape while the spec stays as
  // read.
  auto gradient = std::make_shared<Gradient>(spec.gradient);
  if (spec.boundingBoxUnits) {
    // A box gradient on a shape with no width or height paints nothing.
    if (geometryBounds.empty || geometryBounds.width <= 0 || geometryBounds.height <= 0)
      return Paint::none();
    const Matrix box{geometryBounds.width, 0, 0, geometryBounds.height, geometryBounds.x,
                     geometryBounds.y};
    // Right to left: the gradient's own transform acts first, in box units, and then the box
    // matrix. For bounds at (10,20) sized 100 by 50, (0.5,0.5) lands on (60,45).
    gradient->transform = box * gradient->transform;
  }
  Paint paint;
  paint.kind = Paint::Kind::Gradient;
  paint.opacity = opacity;
  paint.gradient = std::move(gradient);
  return paint;
}

}  // namespace rt::svg
