/*
 * Tries the mixer only when not headless and turns a null result into the silent backend, so the
 * caller gets a backend either way.
 */
#include "runtime/sound/OpenSoundBackend.h"

#include "runtime/device/Log.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/detail/SdlMixerBackend.h"

namespace rt {

std::shared_ptr<SoundBackend> openSoundBackend(bool headless) {
  if (headless) {
    log::info("sound: headless, running silently");
    return std::make_shared<RecordingBackend>();
  }
  std::string failure;
  if (auto mixer = SdlMixerBackend::open(failure)) return mixer;
  log::info("sound: no audio device (" + failure + "), running silently");
  return std::make_shared<RecordingBackend>();
}

}  // namespace rt
