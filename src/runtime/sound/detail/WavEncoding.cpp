/*
 * Builds a WAV file in memory: a 44-byte header, then the samples, every number little-endian
 * whatever the machine's own byte order.
 */
#include "runtime/sound/detail/WavEncoding.h"

namespace rt {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The array of five is four letters and the terminator, which is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const SoundData& data) {
  const auto rate = static_cast<std::uint32_t>(data.sampleRate);
  const auto bytes = static_cast<std::uint32_t>(data.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + bytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. Two samples
  // give 4 data bytes, a size of 40 and a file of 48.
  put32(out, 36 + bytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, bytes);
  for (std::int16_t sample : data.samples)
    put16(out, static_cast<std::uint16_t>(sample));
  return out;
}

}  // namespace rt
