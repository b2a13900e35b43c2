#pragma once

#include <filesystem>
#include <string>

namespace rt {

// Opening an Ogg file looks for every chained stream in it, a read of the file per stream, so a
// soundtrack of many streams would stall the frame that opens it. Real soundtracks have one.
inline constexpr long kMostSoundtrackStreams = 4;

// Why the soundtrack's file may not be opened for streaming (unreadable, not Ogg Vorbis or WAV,
// more than kMostSoundtrackStreams chained streams), or empty when it may. Reads the file the way
// opening it would, so it belongs off the game thread; touches no SDL state.
std::string checkSoundtrack(const std::filesystem::path& file);

}  // namespace rt
