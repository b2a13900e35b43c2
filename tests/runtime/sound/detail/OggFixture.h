#pragma once

#include <cstdint>
#include <vector>

namespace testing_sound {

// A complete Ogg Vorbis file of white noise at 44.1 kHz: `links` chained streams of `seconds`
// each, the same encoded audio under a new serial number each time, so a file of many megabytes
// costs one short encode.
std::vector<std::uint8_t> encodeNoiseOgg(double seconds, int channels, int links = 1,
                                         float quality = 0.4f);

}  // namespace testing_sound
