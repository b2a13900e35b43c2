#pragma once

#include <cstdint>
#include <vector>

namespace testing_sound {

// A complete Ogg Vorbis file of white noise at 44.1 kHz: `links` chained streams, each of the
// `seconds` encoded once and sent `repeats` times over, so a file of many megabytes costs one
// short encode.
std::vector<std::uint8_t> encodeNoiseOgg(double seconds, int channels, int links = 1,
                                         float quality = 0.4f, int repeats = 1);

// Some 10 MB of loud stereo noise in one stream, about two and a half minutes long.
std::vector<std::uint8_t> tenMegabyteNoiseOgg();

}  // namespace testing_sound
