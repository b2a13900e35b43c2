#pragma once

#include "runtime/particles/Emitter.h"

// 20 ice crumbs knocked off all round, then falling.
class IceCrumblesEffect : public rt::Emitter {
 public:
  IceCrumblesEffect();
};
