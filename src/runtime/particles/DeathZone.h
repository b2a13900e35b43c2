#pragma once

#include <memory>

#include "runtime/particles/Action.h"
#include "runtime/particles/Zone.h"

namespace rt {

// Kills a particle the moment it is outside the safe zone (its edge counts as inside).
class DeathZone : public Action {
 public:
  explicit DeathZone(std::shared_ptr<const Zone> safe) : safe_(std::move(safe)) {}
  void update(const Emitter& emitter, Particle& particle, double seconds) override;

 private:
  std::shared_ptr<const Zone> safe_;
};

}  // namespace rt
