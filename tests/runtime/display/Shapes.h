#pragma once

#include <memory>

#include "runtime/display/Shape.h"

namespace testing_shapes {

// A filled rectangle in the shape's own space.
inline std::shared_ptr<rt::Shape> box(double x, double y, double w, double h) {
  auto s = rt::make<rt::Shape>();
  auto& p = s->addPath().rect(x, y, w, h);
  p.fill = rt::Paint::solid(0x9ed36a);
  return s;
}

}  // namespace testing_shapes
