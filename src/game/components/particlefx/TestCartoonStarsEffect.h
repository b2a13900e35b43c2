#pragma once

#include "runtime/particles/Emitter.h"

// The minigames' burst: 35 stars flung out all round, then falling.
class TestCartoonStarsEffect : public rt::Emitter {
 public:
  TestCartoonStarsEffect();
};
