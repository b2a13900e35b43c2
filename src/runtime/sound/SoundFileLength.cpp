/*
 * Works out a sound's length from its headers, without decoding audio. soundFileSeconds picks the
 * format by the file's first bytes, not its name: for Ogg Vorbis the last page's sample count is
 * divided by the sample rate, for WAV the data size by the byte rate. Reads go through readAt,
 * which may return fewer bytes than asked, so sizes are checked before fields are used.
 */
#include "runtime/sound/SoundFileLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace rt {

namespace {

// An Ogg page is at most 27 + 255 + 255 * 255 bytes, so the last one starts within this tail.
constexpr std::size_t kOggTail = 65307;
constexpr std::size_t kHeadBytes = 4096;
constexpr int kMostWavChunks = 64;

// Goes from the highest byte down: the bytes 44 AC 00 00 give 0xAC44, which is 44100. A count
// above 8 would not fit.
std::uint64_t little(const std::uint8_t* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | bytes[i];
  return value;
}

std::vector<std::uint8_t> readAt(std::ifstream& in, std::uint64_t offset, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  // A short read, such as the head of a file under 4096 bytes, leaves the stream failed; without
  // this the next seek would fail too.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  return bytes;
}

bool startsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view text) {
  return bytes.size() >= at + text.size() &&
         std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// The first page holds the identification header (its sample rate); the last page's granule
// position is the number of samples in the stream.
std::optional<double> oggSeconds(std::ifstream& in, const std::vector<std::uint8_t>& head,
                                 std::uint64_t size) {
  if (head.size() < 27) return std::nullopt;
  // Byte 26 counts the segments, and their table of one byte each follows the 27 fixed bytes: with
  // 1 segment the packet starts at 28.
  const std::size_t packet = 27 + head[26];
  if (!startsWith(head, packet, "\x01vorbis") || head.size() < packet + 16) return std::nullopt;
  const auto rate = little(head.data() + packet + 12, 4);
  if (rate == 0) return std::nullopt;

  const std::uint64_t from = size > kOggTail ? size - kOggTail : 0;
  const auto tail = readAt(in, from, static_cast<std::size_t>(size - from));
  if (tail.size() < 14) return std::nullopt;
  // Searches backwards, so the first match is the last page. 14 bytes reach to the end of the
  // granule field (6 + 8): a 20-byte tail is searched from 6 down to 0.
  for (std::size_t at = tail.size() - 14 + 1; at-- > 0;) {
    if (!startsWith(tail, at, "OggS")) continue;
    const auto granule = little(tail.data() + at + 6, 8);
    if (granule == UINT64_MAX) return std::nullopt;  // a page where no packet ends
    return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return std::nullopt;
}

std::optional<double> wavSeconds(std::ifstream& in, std::uint64_t size) {
  std::uint64_t at = 12;
  std::uint64_t bytesPerSecond = 0;
  for (int chunk = 0; chunk < kMostWavChunks && at + 8 <= size; ++chunk) {
    const auto header = readAt(in, at, 8);
    if (header.size() < 8) return std::nullopt;
    const auto length = little(header.data() + 4, 4);
    if (startsWith(header, 0, "fmt ")) {
      const auto format = readAt(in, at + 8, 16);
      if (format.size() < 16) return std::nullopt;
      bytesPerSecond = little(format.data() + 8, 4);
    } else if (startsWith(header, 0, "data")) {
      // The byte rate comes from the "fmt " chunk, which therefore has to precede the data.
      if (bytesPerSecond == 0) return std::nullopt;
      // Counts only bytes the file really has when the stated length runs past its end. The loop
      // condition keeps the subtraction from wrapping.
      const std::uint64_t data = std::min(length, size - (at + 8));
      return static_cast<double>(data) / static_cast<double>(bytesPerSecond);
    }
    // Chunks are padded to an even size: a length of 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> soundFileSeconds(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // With the error code, a missing file gives no value instead of throwing.
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const auto head = readAt(in, 0, kHeadBytes);
  if (startsWith(head, 0, "OggS")) return oggSeconds(in, head, size);
  if (startsWith(head, 0, "RIFF") && startsWith(head, 8, "WAVE")) return wavSeconds(in, size);
  return std::nullopt;
}

}  // namespace rt
