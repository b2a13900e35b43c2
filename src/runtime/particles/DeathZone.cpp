/*
 * Marks a particle dead once its position falls outside the zone.
 */
#include "runtime/particles/DeathZone.h"

#include "runtime/particles/Particle.h"

namespace rt {

void DeathZone::update(const Emitter&, Particle& p, double) {
  if (!safe_->contains({p.x, p.y})) p.dead = true;
}

}  // namespace rt
