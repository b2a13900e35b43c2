#pragma once

#include "runtime/particles/Emitter.h"
#include "runtime/particles/RangeInit.h"

// The treatment burst: 35 stars flung out all round, drifting and slowing as they shrink.
class BlastCartoonStarsEffect : public rt::Emitter {
 public:
  BlastCartoonStarsEffect();

  // Particles made after a change of either range use the new one.
  const std::shared_ptr<rt::Lifetime> lifeTime;
  const std::shared_ptr<rt::ScaleInit> scaleInit;
};
