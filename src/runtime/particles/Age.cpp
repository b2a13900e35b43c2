/*
 * Advances a particle's age and derives its energy or its death from it.
 */
#include "runtime/particles/Age.h"

#include "runtime/particles/Particle.h"

namespace rt {

void Age::update(const Emitter&, Particle& p, double seconds) {
  p.age += seconds;
  if (p.age >= p.lifetime) {
    p.energy = 0;
    p.dead = true;
    return;
  }
  // Halfway through its lifetime r is 0.5, giving energy 0.5 when linear and 0.875 with CubicIn.
  const double r = p.age / p.lifetime;
  p.energy = ease_ == Ease::CubicIn ? 1 - r * r * r : 1 - r;
}

}  // namespace rt
