#pragma once

#include <memory>

#include "runtime/particles/Initializer.h"
#include "runtime/particles/Zone.h"

namespace rt {

// A new particle starts at the emitter's position plus a random point of the zone.
class Position : public Initializer {
 public:
  explicit Position(std::shared_ptr<const Zone> zone) : zone_(std::move(zone)) {}

  void initialize(const Emitter& emitter, Particle& particle) override;

 private:
  std::shared_ptr<const Zone> zone_;
};

}  // namespace rt
