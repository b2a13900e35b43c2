/*
 * Writes small files into a temporary folder and asks for their length in seconds, expecting the
 * encoded duration for WAV data and no value for anything that holds no complete sound. The folder
 * name carries the process id, so test processes running side by side do not delete each other's
 * files.
 */
#include "runtime/sound/SoundFileLength.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/sound/detail/WavEncoding.h"

namespace {

namespace fs = std::filesystem;

class SoundFileLengthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("mossmend-length-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto file = folder / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  fs::path folder;
};

TEST_F(SoundFileLengthTest, AWavFileLastsAsLongAsItsSamples) {
  // With 44100 samples a second, 22050 samples last 0.5 s and 44100 * 3 last 3 s. Zero samples
  // must still give a length, namely 0, which differs from having none.
  for (std::size_t samples : {0u, 1u, 22050u, 44100u * 3}) {
    const rt::SoundData data{44100, std::vector<std::int16_t>(samples, 100)};
    const auto length = rt::soundFileSeconds(write("tone.wav", rt::encodeWav(data)));
    ASSERT_TRUE(length) << samples;
    EXPECT_DOUBLE_EQ(*length, data.seconds()) << samples;
  }
}

TEST_F(SoundFileLengthTest, AFileThatIsNoSoundHasNoLength) {
  const auto wav = rt::encodeWav({44100, std::vector<std::int16_t>(1000, 5)});
  // A RIFF header and a plain format chunk take 36 bytes, so 20 bytes end inside the format
  // description.
  const std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + 20);
  const std::vector<std::uint8_t> oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2};
  // Starts like an Ogg page, but nothing after the four marker bytes describes a Vorbis stream.
  std::vector<std::uint8_t> oggWithoutVorbis(64, 0);
  std::copy_n("OggS", 4, oggWithoutVorbis.begin());
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty.ogg", {}},
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}},
      {"cut.wav", cut},
      {"header.ogg", oggHeaderOnly},
      {"other.ogg", oggWithoutVorbis},
  };
  for (const auto& [name, bytes] : cases)
    EXPECT_FALSE(rt::soundFileSeconds(write(name, bytes))) << name;
  EXPECT_FALSE(rt::soundFileSeconds(folder / "missing.ogg"));
  // A folder exists as a path but is no file, so it gets the same answer as a missing one.
  EXPECT_FALSE(rt::soundFileSeconds(folder));
}

}  // namespace
