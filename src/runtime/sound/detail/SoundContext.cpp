/*
 * Logs an unknown key at debug level only when inserting it into the reported set succeeds.
 */
#include "runtime/sound/detail/SoundContext.h"

#include "runtime/device/Log.h"

namespace rt {

void SoundContext::reportUnknownKey(const std::string& key) {
  if (reported_.insert(key).second) log::debug("sound: no sound is registered as \"" + key + "\"");
}

}  // namespace rt
