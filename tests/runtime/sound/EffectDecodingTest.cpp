/*
 * Writes encoded sound files to a temporary folder and runs them through `rt::decodeEffect`, which
 * returns either samples or a text that says why it refused. Accepted files must come out at the
 * requested rate and channel count, with the right length and a plain signal. Refused files must
 * give the reason that fits them, not just some failure.
 */
#include "runtime/sound/detail/EffectDecoding.h"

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

class EffectDecodingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("mossmend-decode-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  fs::path folder;
};

TEST_F(EffectDecodingTest, DecodesShortFilesIntoTheOutputsFormat) {
  // 11025 samples at 22050 Hz last 0.5 s, so at the output's 44100 Hz they should become 22050
  // frames. That covers both the change of rate and the step from one channel to two.
  rt::SoundData half{22050, std::vector<std::int16_t>(11025, 0)};
  for (std::size_t i = 0; i < half.samples.size(); ++i)
    half.samples[i] = static_cast<std::int16_t>(i % 2 ? 4000 : -4000);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::size_t frames;
  };
  const Case cases[] = {
      {"mono.ogg", testing_sound::encodeNoiseOgg(1.0, 1), 44100},
      {"stereo.ogg", testing_sound::encodeNoiseOgg(0.5, 2), 22050},
      {"half-rate.wav", rt::encodeWav(half), 22050},
  };
  for (const auto& c : cases) {
    const auto decoded = rt::decodeEffect(write(c.name, c.bytes), {44100, 2});
    // The streamed message is evaluated only when the assertion fails. On success the variant
    // holds no string and `std::get` would throw.
    ASSERT_TRUE(std::holds_alternative<rt::DecodedEffect>(decoded))
        << c.name << ": " << std::get<std::string>(decoded);
    const auto& samples = std::get<rt::DecodedEffect>(decoded).samples;
    // Samples are interleaved stereo, so half their number is the frame count; two frames of slack
    // allow for rounding in the conversion.
    EXPECT_NEAR(static_cast<double>(samples.size()) / 2, static_cast<double>(c.frames), 2)
        << c.name;
    int peak = 0;
    for (auto s : samples)
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A buffer of the right length filled with silence would pass the check above, but not this
    // one.
    EXPECT_GT(peak, 2000) << c.name;
  }
}

TEST_F(EffectDecodingTest, RefusesWhatOneEffectMayNotTake) {
  const auto huge = testing_sound::encodeNoiseOgg(1.0, 2, 1, 1.0f);
  const auto tenMegabytes = testing_sound::tenMegabyteNoiseOgg();
  // Guards the fixture: a smaller file might be refused for another reason, or not at all.
  ASSERT_GE(tenMegabytes.size(), 10'000'000u);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* why;
  };
  // `cut.ogg` keeps the first 40 bytes of a valid file, enough to be taken for Ogg but not to be
  // decoded, so its reason differs from that of the text and the empty file, which match neither
  // format.
  const Case cases[] = {
      {"ten-megabytes.ogg", tenMegabytes, "bytes"},
      // Under the bytes, but 20 s long, in one stream and in twenty.
      {"twenty-seconds.ogg", testing_sound::encodeNoiseOgg(1.0, 1, 1, 0.0f, 20),
       "longer than 10 s"},
      {"twenty-streams.ogg", testing_sound::encodeNoiseOgg(1.0, 1, 20, 0.0f), "longer than 10 s"},
      {"cut.ogg", {huge.begin(), huge.begin() + 40}, "Ogg Vorbis"},
      {"text.ogg", {'h', 'e', 'l', 'l', 'o'}, "neither"},
      {"empty.wav", {}, "neither"},
  };
  for (const auto& c : cases) {
    const auto decoded = rt::decodeEffect(write(c.name, c.bytes), {44100, 2});
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << c.name << " was decoded";
    EXPECT_NE(std::get<std::string>(decoded).find(c.why), std::string::npos)
        << c.name << ": " << std::get<std::string>(decoded);
  }
  // A missing file only has to yield no effect; the wording of the reason is left open.
  EXPECT_FALSE(std::holds_alternative<rt::DecodedEffect>(
      rt::decodeEffect(folder / "missing.ogg", {44100, 2})));
}

}  // namespace
