#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// Separate streams, so a cosmetic change in particles or looks never shifts gameplay draws.
enum class RandomStream { Gameplay, Particles, Looks };

// Uniform in [0, 1). Promises:
// - every stream is derived from the seed and independent of the others' use;
// - the same seed gives the same draws, stream by stream;
// - before any seedRandom call, the streams behave as if seeded with 0.
double random(RandomStream stream = RandomStream::Gameplay);
void seedRandom(std::uint64_t seed);

// For tests: the stream returns these values in order, then goes back to its generator.
void setRandomSequence(RandomStream stream, std::vector<double> values);

}  // namespace rt
