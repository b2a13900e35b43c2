#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "runtime/sound/EffectLimits.h"

namespace rt {

// The output's own format: 16-bit samples, interleaved.
struct PcmFormat {
  int rate = 44100;
  int channels = 2;
};

struct DecodedEffect {
  std::vector<std::int16_t> samples;  // interleaved, in the format asked for
};

// Decodes an OGG Vorbis or 16-bit PCM WAV file whole into the format (mono spread to every
// channel, other rates resampled), or says why not: unreadable, of neither kind, more than two
// channels, over the bytes or the seconds of EffectLimits.h. The seconds are counted as decoded, so
// a file whose headers understate its length is refused as soon as it runs past the bound. Touches
// no SDL state, so it may run on any thread.
std::variant<DecodedEffect, std::string> decodeEffect(const std::filesystem::path& file,
                                                      PcmFormat format);

}  // namespace rt
