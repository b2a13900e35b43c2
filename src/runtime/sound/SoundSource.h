#pragma once

#include <filesystem>
#include <string>

namespace rt {

// Where a key's sound comes from: an OGG or WAV file, or (no file) its synthesized placeholder.
struct SoundSource {
  std::filesystem::path file;

  bool isPlaceholder() const { return file.empty(); }
  bool operator==(const SoundSource&) const = default;
};

// The key's file in <assetRoot>/sound/ (<key>.ogg before <key>.wav), or the placeholder, with a
// debug line, when neither exists.
SoundSource resolveSoundSource(const std::filesystem::path& assetRoot, const std::string& key);

}  // namespace rt
