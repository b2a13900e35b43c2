#pragma once

#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

// How a tool meets a pet component. Tools point in design units; the hit tests work in stage
// pixels, so a point is scaled by appScaleY first. Hidden and transparent clips take part like
// visible ones. A component that may snap the tool answers the spot the tool should settle on,
// in design units; none is no contact, and so is an answer whose x or y is 0.
struct ToolContact {
  using Answer = std::optional<rt::Point>;

  static rt::Point toStage(rt::Point designPoint);
  // The point against the clip's drawn shape.
  static bool shapeTest(const rt::DisplayObject& clip, rt::Point designPoint);
  // The point against the clip's bounding box.
  static bool boxTest(const rt::DisplayObject& clip, rt::Point designPoint);
  // Where the spot's origin lies on the stage, in design units.
  static Answer snapPoint(const rt::DisplayObject& spot);
  static bool counts(const Answer& answer);
};
