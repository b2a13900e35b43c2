/*
 * Turns a whole effect file into samples at the output's rate and channel count. decodeEffect
 * picks a decoder by the file's first bytes, the decoder fills a Pcm in the file's own shape, and
 * convert resamples that. A failure travels as a string worded to follow the file's name, and the
 * first one ends the work. Both decoders check rate and channels before using them to compute the
 * length limit.
 */
#include "runtime/sound/detail/EffectDecoding.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace rt {

namespace {

constexpr long kLowestRate = 8000;
constexpr long kHighestRate = 192000;

// Interleaved 16-bit samples at the file's own rate and channel count.
struct Pcm {
  long rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;
};

using Decoded = std::variant<Pcm, std::string>;

// Counts frames, not samples, so callers multiply by the channel count.
std::size_t mostFrames(long rate) {
  return static_cast<std::size_t>(std::ceil(kMostEffectSeconds * static_cast<double>(rate)));
}

std::string tooLong() {
  return "it plays longer than " + std::to_string(static_cast<int>(kMostEffectSeconds)) + " s";
}

// An empty string means the shape is accepted. convert divides by the channel count and relies on
// this check having ruled out zero.
std::string badShape(long rate, int channels) {
  if (channels < 1 || channels > 2)
    return "it has " + std::to_string(channels) + " channels (one or two play)";
  if (rate < kLowestRate || rate > kHighestRate)
    return "its rate of " + std::to_string(rate) + " Hz is outside 8000-192000";
  return {};
}

// The file object lives on decodeOgg's stack, so this releases what the decoder holds and does not
// delete the pointer.
struct VorbisCloser {
  void operator()(OggVorbis_File* file) const { ov_clear(file); }
};

Decoded decodeOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return "it is not a readable Ogg Vorbis stream";
  // Taken only once the open has succeeded; from here on every return clears the decoder.
  const std::unique_ptr<OggVorbis_File, VorbisCloser> closer(&file);
  const vorbis_info* info = ov_info(&file, -1);
  if (!info) return "it has no Vorbis header";
  Pcm pcm{info->rate, info->channels, {}};
  if (auto shape = badShape(pcm.rate, pcm.channels); !shape.empty()) return shape;
  const std::size_t limit = mostFrames(pcm.rate) * static_cast<std::size_t>(pcm.channels);
  char buffer[8192];
  for (;;) {
    int section = 0;
    // The arguments ask for little-endian, two-byte, signed samples. The result is a number of
    // bytes and may be less than the buffer holds.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder picks up after it
    if (got < 0) return "its audio data is damaged";
    // Chained Ogg streams may change shape from one section to the next, while a Pcm has a single
    // rate and channel count for all its samples.
    const vorbis_info* now = ov_info(&file, section);
    if (!now || now->rate != pcm.rate || now->channels != pcm.channels)
      return "its rate or channels change part way";
    const auto count = static_cast<std::size_t>(got) / 2;
    // Tested before the resize, so the samples never grow past the limit.
    if (pcm.samples.size() + count > limit) return tooLong();
    const auto at = pcm.samples.size();
    pcm.samples.resize(at + count);
    std::memcpy(pcm.samples.data() + at, buffer, count * 2);
  }
  return pcm;
}

// Reads from the highest byte down: the bytes 44 AC (hex) give 0xAC44, which is 44100. The cast to
// unsigned keeps a byte above 127 from spreading its sign over the value. The caller must make
// sure that `count` bytes exist at `at`.
std::uint32_t little(const std::vector<char>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

Decoded decodeWav(const std::vector<char>& bytes) {
  Pcm pcm;
  int bits = 0;
  // Chunks begin after the 12-byte RIFF/WAVE header, and each needs 8 bytes for its name and
  // length before either can be read.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t length = little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more than the file holds is cut to the bytes present, so a truncated
    // file still plays what it has.
    const std::size_t available = std::min<std::size_t>(length, bytes.size() - body);
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && available >= 16) {
      const auto format = little(bytes, body, 2);
      if (format != 1 && format != 0xFFFE) return "its WAV data is not PCM";
      pcm.channels = static_cast<int>(little(bytes, body + 2, 2));
      pcm.rate = static_cast<long>(little(bytes, body + 4, 4));
      bits = static_cast<int>(little(bytes, body + 14, 2));
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (pcm.channels == 0) return "its WAV data comes before its format";
      if (bits != 16) return "its WAV samples are not 16-bit";
      if (auto shape = badShape(pcm.rate, pcm.channels); !shape.empty()) return shape;
      const std::size_t count = available / 2;
      if (count > mostFrames(pcm.rate) * static_cast<std::size_t>(pcm.channels)) return tooLong();
      pcm.samples.resize(count);
      for (std::size_t i = 0; i < count; ++i)
        pcm.samples[i] = static_cast<std::int16_t>(little(bytes, body + 2 * i, 2));
      return pcm;
    }
    // RIFF pads chunks to an even size: a length of 5 moves on by 6.
    at = body + length + (length & 1);
  }
  return "it has no WAV format and data";
}

std::int16_t sampleAt(const Pcm& pcm, std::size_t frame, int outChannel) {
  // Output channels beyond the file's count read its last one, so both sides of a stereo output
  // read channel 0 of a mono file.
  const int channel = std::min(outChannel, pcm.channels - 1);
  return pcm
      .samples[frame * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(channel)];
}

// Linear interpolation is enough for effects that are already at the output's rate in practice.
DecodedEffect convert(const Pcm& pcm, PcmFormat format) {
  // The division drops an incomplete last frame, which keeps sampleAt within the samples.
  const std::size_t inFrames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
  const auto outChannels = static_cast<std::size_t>(format.channels);
  DecodedEffect out;
  if (inFrames == 0) return out;
  const double step = static_cast<double>(pcm.rate) / format.rate;
  // The count is chosen so that the last position does not pass the last input frame. Four frames
  // going from 22050 to 44100 Hz have a step of 0.5, and floor(3 / 0.5) + 1 gives 7 frames at
  // positions 0 to 3.
  const auto outFrames =
      pcm.rate == format.rate
          ? inFrames
          : static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
  out.samples.resize(outFrames * outChannels);
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    const double at = static_cast<double>(frame) * step;
    const auto first = std::min(static_cast<std::size_t>(at), inFrames - 1);
    // The last frame has no successor and is blended with itself.
    const auto second = std::min(first + 1, inFrames - 1);
    const double weight = at - static_cast<double>(first);
    for (std::size_t c = 0; c < outChannels; ++c) {
      const int channel = static_cast<int>(c);
      // The weights add up to 1, so the result lies between two 16-bit samples and fits the cast
      // below.
      const double value =
          sampleAt(pcm, first, channel) * (1.0 - weight) + sampleAt(pcm, second, channel) * weight;
      out.samples[frame * outChannels + c] = static_cast<std::int16_t>(std::lround(value));
    }
  }
  return out;
}

}  // namespace

std::variant<DecodedEffect, std::string> decodeEffect(const std::filesystem::path& file,
                                                      PcmFormat format) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return "it cannot be read";
  // The size is tested before reading, so an oversized file is refused without being loaded into
  // memory.
  if (size > kMostEffectBytes)
    return "its " + std::to_string(size) + " bytes are over the " +
           std::to_string(kMostEffectBytes) + " an effect may take";
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in.eof() && !in) return "it cannot be read";
  Decoded decoded;
  // For Ogg the bytes only identify the kind, and decodeOgg opens the file again by its path; WAV
  // is decoded straight from the bytes.
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
    decoded = decodeOgg(file);
  } else if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
             std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
    decoded = decodeWav(bytes);
  } else {
    return "it is neither Ogg Vorbis nor WAV";
  }
  if (auto* why = std::get_if<std::string>(&decoded)) return *why;
  return convert(std::get<Pcm>(decoded), format);
}

}  // namespace rt
