#pragma once

#include "runtime/device/Random.h"

namespace rt {

// Uniform in [low, high) from the particle stream, so effects never shift gameplay draws.
inline double particleRandom(double low, double high) {
  return low + (high - low) * random(RandomStream::Particles);
}

}  // namespace rt
