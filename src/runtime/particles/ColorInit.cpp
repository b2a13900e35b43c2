/*
 * Picks a random ratio for each new particle and blends two packed colours channel by channel.
 */
#include "runtime/particles/ColorInit.h"

#include <cmath>

#include "runtime/particles/Particle.h"
#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

std::uint32_t ColorInit::between(std::uint32_t first, std::uint32_t second, double t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double a = (first >> shift) & 0xFF, b = (second >> shift) & 0xFF;
    // Channels 0x10 and 0x20 at t 0.5 give 24, or 0x18. A t outside 0 to 1 could leave the byte's
    // range and spill into neighbouring channels.
    const auto channel = static_cast<std::uint32_t>(std::lround(a + (b - a) * t));
    out |= channel << shift;
  }
  return out;
}

void ColorInit::initialize(const Emitter&, Particle& particle) {
  particle.color = between(first_, second_, particleRandom(0, 1));
}

}  // namespace rt
