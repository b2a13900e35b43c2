/*
 * Finds a key's file by trying the extensions in order of preference, and falls back to an empty
 * source.
 */
#include "runtime/sound/SoundSource.h"

#include <system_error>

#include "runtime/device/Log.h"

namespace rt {

SoundSource resolveSoundSource(const std::filesystem::path& assetRoot, const std::string& key) {
  for (const char* extension : {".ogg", ".wav"}) {
    auto file = assetRoot / "sound" / (key + extension);
    std::error_code error;
    // With the error_code overload a lookup that fails counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(file, error)) return {file};
  }
  log::debug("sound: no file for \"" + key + "\" in " + (assetRoot / "sound").string() +
             ", its placeholder plays");
  return {};
}

}  // namespace rt
