#pragma once

#include "runtime/particles/Emitter.h"

// 20 stars flung upward in a fan from just above the left horizontal to the right one, then
// falling.
class AngledCartoonStarsEffect : public rt::Emitter {
 public:
  AngledCartoonStarsEffect();
};
