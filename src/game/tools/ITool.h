#pragma once

#include "runtime/display/Geometry.h"

// What every treatment tool promises the code that points at it.
class ITool {
 public:
  virtual ~ITool() = default;

  // The tool's current position on the tools layer, in design units (for some tools the spot
  // that does the work). The same point object comes back from every call with new values, so
  // copy it at once and keep no reference.
  virtual const rt::Point& getPoint() = 0;
};
