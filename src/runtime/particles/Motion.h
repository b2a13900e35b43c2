#pragma once

#include "runtime/particles/Action.h"

namespace rt {

// Moves a particle by its velocity.
class Move : public Action {
 public:
  void update(const Emitter& emitter, Particle& particle, double seconds) override;
};

// Turns a particle by its angular velocity.
class Spin : public Action {
 public:
  void update(const Emitter& emitter, Particle& particle, double seconds) override;
};

// Changes the velocity by a constant (ax, ay) units a second squared; +y points down.
class Accelerate : public Action {
 public:
  Accelerate(double ax, double ay) : ax_(ax), ay_(ay) {}
  void update(const Emitter& emitter, Particle& particle, double seconds) override;

 private:
  double ax_, ay_;
};

// Slows a particle in proportion to its speed: v ← v·max(0, 1 − k·t).
class LinearDrag : public Action {
 public:
  explicit LinearDrag(double k) : k_(k) {}
  void update(const Emitter& emitter, Particle& particle, double seconds) override;

 private:
  double k_;
};

// Jostles the velocity by a random amount within ±dx·t and ±dy·t, x drawn before y.
class RandomDrift : public Action {
 public:
  RandomDrift(double dx, double dy) : dx_(dx), dy_(dy) {}
  void update(const Emitter& emitter, Particle& particle, double seconds) override;

 private:
  double dx_, dy_;
};

}  // namespace rt
