/*
 * Places a particle by adding a random zone point to the emitter's current position; the sum is
 * stored, not the offset.
 */
#include "runtime/particles/Position.h"

#include "runtime/particles/Emitter.h"

namespace rt {

void Position::initialize(const Emitter& emitter, Particle& particle) {
  const Point offset = zone_->randomPoint();
  particle.x = emitter.x() + offset.x;
  particle.y = emitter.y() + offset.y;
}

}  // namespace rt
