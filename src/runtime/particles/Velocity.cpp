/*
 * Uses a random zone point as the velocity, replacing both components.
 */
#include "runtime/particles/Velocity.h"

#include "runtime/particles/Particle.h"

namespace rt {

void Velocity::initialize(const Emitter&, Particle& particle) {
  const Point v = zone_->randomPoint();
  particle.vx = v.x;
  particle.vy = v.y;
}

}  // namespace rt
