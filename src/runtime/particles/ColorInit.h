#pragma once

#include <cstdint>

#include "runtime/particles/Initializer.h"

namespace rt {

// Gives each new particle a colour between two 0xAARRGGBB values: one random ratio for all four
// channels, so the colours lie on the straight line between the two.
class ColorInit : public Initializer {
 public:
  ColorInit(std::uint32_t first, std::uint32_t second) : first_(first), second_(second) {}

  void initialize(const Emitter& emitter, Particle& particle) override;

  // The colour at ratio t (0 gives the first colour, 1 the second), each channel rounded.
  static std::uint32_t between(std::uint32_t first, std::uint32_t second, double t);

 private:
  std::uint32_t first_, second_;
};

}  // namespace rt
