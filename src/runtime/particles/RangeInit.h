#pragma once

#include "runtime/particles/Initializer.h"
#include "runtime/particles/Particle.h"
#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

// Gives each new particle a value drawn uniformly between low and high. The range may change
// at any time; only particles made afterwards see the new one.
template <double Particle::*Field>
class RangeInit : public Initializer {
 public:
  RangeInit(double low, double high) : low_(low), high_(high) {}
  explicit RangeInit(double value) : RangeInit(value, value) {}

  double low() const { return low_; }
  double high() const { return high_; }
  void setRange(double low, double high) { low_ = low, high_ = high; }

  void initialize(const Emitter&, Particle& particle) override {
    particle.*Field = particleRandom(low_, high_);
  }

 private:
  double low_, high_;
};

// Seconds a particle lives, for the ageing action.
using Lifetime = RangeInit<&Particle::lifetime>;
using ScaleInit = RangeInit<&Particle::scale>;
using AlphaInit = RangeInit<&Particle::alpha>;
// Radians.
using RotationInit = RangeInit<&Particle::rotation>;
// Radians a second.
using AngularVelocityInit = RangeInit<&Particle::angularVelocity>;

}  // namespace rt
