#pragma once

#include <pugixml.hpp>

#include "runtime/display/Path.h"

namespace rt::svg {

// A linearGradient or radialGradient as written, before it meets a shape. Supported: its
// coordinates (numbers or, in objectBoundingBox units, percentages), gradientUnits,
// gradientTransform and stops with offset, stop-color and stop-opacity; it always pads.
struct GradientSpec {
  Gradient gradient;  // coordinates in gradient units
  bool boundingBoxUnits = true;
};

GradientSpec readGradient(const pugi::xml_node& element);

// The paint for a shape whose untransformed geometry has these bounds.
Paint gradientPaint(const GradientSpec& spec, const Rect& geometryBounds, double opacity);

}  // namespace rt::svg
