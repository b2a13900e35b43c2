/*
 * Blends linearly by energy: from 2 to 1, energy 0.25 gives 1.25.
 */
#include "runtime/particles/ScaleByEnergy.h"

#include "runtime/particles/Particle.h"

namespace rt {

void ScaleByEnergy::update(const Emitter&, Particle& p, double) {
  p.scale = end_ + (start_ - end_) * p.energy;
}

}  // namespace rt
