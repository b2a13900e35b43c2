/*
 * Per-update steps that integrate velocity and spin, or change the velocity itself. They share
 * state through the particle, so a step that changes velocity affects a move that runs after it in
 * the same update.
 */
#include "runtime/particles/Motion.h"

#include <algorithm>

#include "runtime/particles/Particle.h"
#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

void Move::update(const Emitter&, Particle& p, double seconds) {
  p.x += p.vx * seconds;
  p.y += p.vy * seconds;
}

void Spin::update(const Emitter&, Particle& p, double seconds) {
  p.rotation += p.angularVelocity * seconds;
}

void Accelerate::update(const Emitter&, Particle& p, double seconds) {
  p.vx += ax_ * seconds;
  p.vy += ay_ * seconds;
}

void LinearDrag::update(const Emitter&, Particle& p, double seconds) {
  // With k = 2 and 0.1 seconds, 0.8 of the speed is kept. The floor at zero stops a long step from
  // reversing the motion.
  const double keep = std::max(0.0, 1 - k_ * seconds);
  p.vx *= keep;
  p.vy *= keep;
}

void RandomDrift::update(const Emitter&, Particle& p, double seconds) {
  p.vx += particleRandom(-dx_, dx_) * seconds;
  p.vy += particleRandom(-dy_, dy_) * seconds;
}

}  // namespace rt
