/*
 * Judges a soundtrack by its first 12 bytes, then counts the chained streams of an Ogg file. An
 * empty result means it may be opened.
 */
#include "runtime/sound/detail/SoundtrackCheck.h"

#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>

namespace rt {

std::string checkSoundtrack(const std::filesystem::path& file) {
  char head[12] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(head, sizeof head)) return "it cannot be read";
  // Bytes 4 to 7 hold the RIFF size and are skipped. A WAV passes here, having no streams to
  // count.
  if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return {};
  if (std::memcmp(head, "OggS", 4) != 0) return "it is neither Ogg Vorbis nor WAV";
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return "it is not a readable Ogg Vorbis stream";
  const long streams = ov_streams(&ogg);
  ov_clear(&ogg);
  if (streams > kMostSoundtrackStreams)
    return "it chains " + std::to_string(streams) + " streams (at most " +
           std::to_string(kMostSoundtrackStreams) + " open without a stall)";
  return {};
}

}  // namespace rt
