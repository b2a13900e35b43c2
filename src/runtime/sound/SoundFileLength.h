#pragma once

#include <filesystem>
#include <optional>

namespace rt {

// The playing time of an OGG Vorbis or WAV file, read from its headers and its last page without
// decoding: none when the file cannot be read or is not one of the two.
std::optional<double> soundFileSeconds(const std::filesystem::path& file);

}  // namespace rt
