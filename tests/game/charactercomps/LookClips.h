#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../characters/TestClips.h"
#include "runtime/display/Shape.h"

// Plain looks for the look components: a clip holding the named children a component drives, and
// a look with drawn content of a known size.
inline std::shared_ptr<rt::Clip> lookWith(const std::vector<std::string>& children) {
  auto look = namedClip("look");
  for (const auto& name : children)
    look->addChild(namedClip(name));
  return look;
}

inline std::shared_ptr<rt::Shape> filledRect(double x, double y, double w, double h) {
  auto shape = std::make_shared<rt::Shape>();
  shape->addPath().rect(x, y, w, h).fill = rt::Paint::solid(0x808080);
  return shape;
}
