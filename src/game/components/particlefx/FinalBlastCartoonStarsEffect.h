#pragma once

#include "runtime/particles/Emitter.h"
#include "runtime/particles/RangeInit.h"

// The cure celebration: 70 large stars that start still wherever its user's start-position
// initializer puts them, then fall, drifting, spinning and shrinking.
class FinalBlastCartoonStarsEffect : public rt::Emitter {
 public:
  FinalBlastCartoonStarsEffect();

  // Particles made after a change of the range use the new one.
  const std::shared_ptr<rt::Lifetime> lifeTime;
};
