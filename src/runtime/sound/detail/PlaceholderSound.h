#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Mono 16-bit samples.
struct SoundData {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;

  double seconds() const;
};

// The stand-in for a key that has no sound file, derived from a stable hash of the key alone, so
// the same key sounds the same on every run and every machine. Effects played once are a soft blip
// or chirp well under half a second; effects played in a loop are a soft, steady hum well under
// the soundtracks, so that an engine or a hiss can run for minutes; keys starting "soundtrack."
// are a gentle tune a few seconds long. Loops end where they start, so they join without a seam.
SoundData synthesizePlaceholder(const std::string& key, bool looping = false);

bool isSoundtrackKey(const std::string& key);

}  // namespace rt
