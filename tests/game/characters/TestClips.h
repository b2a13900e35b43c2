#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"

// Art-free clips for pet tests: a clip with named children, the way the art library builds them.
inline std::shared_ptr<rt::Clip> namedClip(const std::string& name) {
  auto clip = std::make_shared<rt::Clip>();
  clip->setName(name);
  return clip;
}

// A pet view with two looks, the sick one holding a "dirt" spot.
inline std::shared_ptr<rt::Clip> petView() {
  auto view = namedClip("view");
  auto sick = namedClip("sick");
  sick->addChild(namedClip("dirt"));
  view->addChild(sick);
  view->addChild(namedClip("healthy"));
  return view;
}
