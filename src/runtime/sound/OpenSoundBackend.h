#pragma once

#include <memory>

#include "runtime/sound/SoundBackend.h"

namespace rt {

// The backend a run plays through: SDL_mixer on the audio device, or, headless or where no device
// opens, a silent RecordingBackend; the silent case logs one line saying why.
std::shared_ptr<SoundBackend> openSoundBackend(bool headless);

}  // namespace rt
