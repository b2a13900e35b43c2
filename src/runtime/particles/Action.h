#pragma once

namespace rt {

class Emitter;
struct Particle;

// Changes a live particle on every update of its emitter; `seconds` is the update's time. An
// action kills a particle by marking it dead; the emitter removes it at the end of the update.
class Action {
 public:
  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  virtual ~Action() = default;

  virtual void update(const Emitter& emitter, Particle& particle, double seconds) = 0;
};

}  // namespace rt
