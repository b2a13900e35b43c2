/*
 * Writes valid, chained and broken sound files and checks the answer to whether each may be
 * streamed. An empty answer lets the file through; any other text gives the reason against it.
 */
#include "runtime/sound/detail/SoundtrackCheck.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "detail/OggFixture.h"
#include "runtime/sound/detail/WavEncoding.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundtrackCheck, LetsThroughWhatOpensAtOnceAndSaysWhyNotOtherwise) {
  const auto folder = fs::temp_directory_path() / ("mossmend-check-" + std::to_string(getpid()));
  fs::create_directories(folder);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* why;  // empty: it may be streamed
  };
  // Four chained streams still pass and five are refused, which pins the limit from both sides.
  // The cut file has 14 bytes, fewer than the 27 that an Ogg page header needs at least.
  const Case cases[] = {
      {"one.ogg", testing_sound::encodeNoiseOgg(0.2, 2), ""},
      {"four.ogg", testing_sound::encodeNoiseOgg(0.05, 1, 4), ""},
      {"tone.wav", rt::encodeWav({44100, std::vector<std::int16_t>(4410, 100)}), ""},
      {"five.ogg", testing_sound::encodeNoiseOgg(0.05, 1, 5), "chains 5 streams"},
      {"text.ogg", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'o', 'g', 'g', '!', '!'}, "neither"},
      {"cut.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "not a readable"},
  };
  for (const auto& c : cases) {
    const auto path = folder / c.name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    const auto why = rt::checkSoundtrack(path);
    // Acceptance needs its own comparison: searching any text for an empty string succeeds, so the
    // search below would let every refusal through.
    if (std::string(c.why).empty())
      EXPECT_EQ(why, "") << c.name;
    else
      EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  EXPECT_NE(rt::checkSoundtrack(folder / "missing.ogg"), "");
  fs::remove_all(folder);
}

}  // namespace
