#pragma once

#include <cstdint>
#include <vector>

#include "runtime/sound/detail/PlaceholderSound.h"

namespace rt {

// The samples as a complete in-memory WAV file (16-bit PCM, mono), which any sound loader reads.
std::vector<std::uint8_t> encodeWav(const SoundData& data);

}  // namespace rt
