#pragma once

#include "runtime/particles/Action.h"

namespace rt {

// Sizes a particle by its energy: scale = end + (start − end)·energy, so `start` at birth and
// `end` when it dies. It takes over from any initial scale from the first update on.
class ScaleByEnergy : public Action {
 public:
  ScaleByEnergy(double start, double end) : start_(start), end_(end) {}
  void update(const Emitter& emitter, Particle& particle, double seconds) override;

 private:
  double start_, end_;
};

}  // namespace rt
