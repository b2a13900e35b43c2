#pragma once

#include "runtime/particles/Emitter.h"

// 6 earth crumbs kicked out to the left and upward: none go between the right horizontal and
// down-left.
class EarthCrumblesEffect : public rt::Emitter {
 public:
  EarthCrumblesEffect();
};
