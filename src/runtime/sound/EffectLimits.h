#pragma once

#include <cstdint>

namespace rt {

// What one effect may take: a file of at most kMostEffectBytes that decodes to at most
// kMostEffectSeconds. The game's longest effect is an 8 s loop of some 30 KB. A file over either
// is refused and plays nothing; soundtracks are streamed and bound by neither.
inline constexpr std::uintmax_t kMostEffectBytes = 1024 * 1024;
inline constexpr double kMostEffectSeconds = 10.0;

}  // namespace rt
