#pragma once

#include "runtime/particles/Action.h"

namespace rt {

// Ages a particle by the update's time and turns its age into its energy, 1 at birth and 0 at
// the end of its lifetime; the particle dies when its lifetime is over.
// Linear: energy = 1 − age/lifetime. CubicIn: energy = 1 − (age/lifetime)³.
class Age : public Action {
 public:
  enum class Ease { Linear, CubicIn };

  explicit Age(Ease ease = Ease::Linear) : ease_(ease) {}

  void update(const Emitter& emitter, Particle& particle, double seconds) override;

 private:
  Ease ease_;
};

}  // namespace rt
