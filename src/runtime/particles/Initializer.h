#pragma once

namespace rt {

class Emitter;
struct Particle;

// Sets up a new particle, once, when its emitter makes it.
class Initializer {
 public:
  Initializer() = default;
  Initializer(const Initializer&) = delete;
  Initializer& operator=(const Initializer&) = delete;
  virtual ~Initializer() = default;

  virtual void initialize(const Emitter& emitter, Particle& particle) = 0;
};

}  // namespace rt
