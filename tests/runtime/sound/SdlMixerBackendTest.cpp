/*
 * Plays sounds through the real SDL mixer and inspects the samples that come out. SDL's disk
 * driver takes the place of the sound card, so a test sets up a group, lets the manager run for a
 * while in real time, and reads the written file back. From there it checks loudness, steadiness,
 * start offset or exact sample values. Silence proves something only if the device wrote data, so
 * tests that expect silence first check the length of the output.
 */
#include "runtime/sound/detail/SdlMixerBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "detail/OggFixture.h"
#include "runtime/device/Log.h"
#include "runtime/device/Resets.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/sound/SoundSource.h"
#include "runtime/sound/detail/ChannelVolume.h"
#include "runtime/sound/detail/PlaceholderSound.h"
#include "runtime/sound/detail/WavEncoding.h"

namespace {

namespace fs = std::filesystem;

TEST(ChannelVolume, IsSilentWhenMutedAndCappedAtFullScale) {
  struct Case {
    double volume;
    bool muted;
    int channel;
  };
  // The scale runs from 0 to 128, SDL_mixer's maximum. 0.5 gives 64, while 3 is cut to 128 and -1
  // is raised to 0; mute wins over any volume.
  const Case cases[] = {{0, false, 0},   {0.5, false, 64}, {1, false, 128},
                        {3, false, 128}, {3, true, 0},     {-1, false, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(rt::channelVolume(c.volume, c.muted), c.channel) << c.volume << " " << c.muted;
}

// SDL's disk driver writes the mixed output (16-bit stereo) to a file, in real time.
class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::resetAll();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep parallel processes and the tests within one process
    // apart.
    folder = fs::temp_directory_path() /
             ("mossmend-disk-" + std::to_string(getpid()) + "-" + test->name());
    fs::create_directories(folder);
    output = folder / "out.raw";
    // Both variables must be set before a mixer is opened, because SDL reads them at that point.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  void TearDown() override {
    rt::resetAll();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove_all(folder);
  }

  // Plays through a freshly opened device for a fraction of a second, a frame step every 10 ms;
  // the samples it wrote. `held` is what the backend holds decoded at the end.
  std::vector<std::int16_t> mixed(const std::function<void(rt::SoundGroup&)>& play,
                                  std::size_t* held = nullptr) {
    auto& manager = rt::SoundManager::getInstance();
    {
      std::string failure;
      auto mixer = rt::SdlMixerBackend::open(failure);
      EXPECT_TRUE(mixer) << failure;
      // ASSERT macros need a function that returns void, so a failed opening is reported above and
      // left here. The caller then gets no samples, and `held` keeps its old value.
      if (!mixer) return {};
      // The backend goes in before `play` runs, so the sounds are started on this device.
      manager.setBackend(mixer);
      play(*manager.group("sfx"));
      // 40 steps of 10 ms give at least 0.4 s. The sleep is needed because the mixer runs on its
      // own clock; updates alone would finish before much was written.
      for (int frame = 0; frame < 40; ++frame) {
        manager.update(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (held) *held = mixer->decodedBytes();
      // Takes the mixer away from the manager, and the end of the block drops the local reference,
      // so this code no longer holds the device open when the file is read. `decodedBytes` has to
      // be asked before that.
      manager.setBackend(std::make_shared<rt::RecordingBackend>());
    }
    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Two bytes make one sample; an odd byte at the end is left out. Left and right samples
    // alternate.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
  }

  static int peak(const std::vector<std::int16_t>& samples) {
    int p = 0;
    for (auto s : samples)
      p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
  }

  // Root mean square levels of 50 ms windows, from the first sound to the last.
  static std::vector<double> windowLevels(const std::vector<std::int16_t>& samples) {
    auto sounding = [](std::int16_t s) { return s != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), sounding);
    // `base()` of the reverse iterator points just past the last non-zero sample. If everything is
    // zero, `first` is the end and `last` the beginning, their difference is not positive, and the
    // result is empty.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), sounding).base();
    // 44100 frames times 2 channels over 20 is 4410 samples, or 50 ms. A shorter piece at the end
    // is dropped, so a fade there does not count as a full window.
    constexpr std::ptrdiff_t window = 44100 * 2 / 20;
    std::vector<double> levels;
    for (auto at = first; last - at >= window; at += window) {
      double sum = 0.0;
      for (auto s = at; s != at + window; ++s)
        sum += static_cast<double>(*s) * *s;
      levels.push_back(std::sqrt(sum / window));
    }
    return levels;
  }

  fs::path folder;
  fs::path output;
};

TEST_F(DiskAudioTest, APlayedPlaceholderEffectReachesTheOutput) {
  const auto samples = mixed([](rt::SoundGroup& sfx) {
    sfx.addSound("sound.circles");
    sfx.play("sound.circles");
  });
  // 8820 interleaved samples are 0.1 s of stereo.
  ASSERT_GT(samples.size(), 44100u * 2 / 10) << "the device wrote under 0.1 s";
  EXPECT_GT(peak(samples), 3000);
}

TEST_F(DiskAudioTest, ALoopedPlaceholderEffectIsASteadyHumUnderThePlaceholderMusic) {
  // Both sounds use the same options, so a difference in level comes from the sounds themselves.
  // Endless looping keeps them playing for the whole run.
  const rt::PlayOptions half{
      .volume = 0.5, .loops = -1, .allowInterrupt = true, .seamlessLoop = true};
  const auto engine = windowLevels(
      mixed([&](rt::SoundGroup& sfx) { sfx.addSound("sound.helicopter")->play(half); }));
  const auto music = windowLevels(mixed(
      [&](rt::SoundGroup& group) { group.addSound("soundtrack.cover_minigame")->play(half); }));
  // Four windows are 0.2 s of sound. With none, the averages below would divide by zero.
  ASSERT_GE(engine.size(), 4u);
  ASSERT_GE(music.size(), 4u);
  const double musicLevel =
      std::accumulate(music.begin(), music.end(), 0.0) / static_cast<double>(music.size());
  const double engineLevel =
      std::accumulate(engine.begin(), engine.end(), 0.0) / static_cast<double>(engine.size());
  EXPECT_LT(engineLevel, musicLevel / 2.0);
  EXPECT_GT(engineLevel, 0.0);
  for (double level : engine) {
    EXPECT_GT(level, engineLevel * 0.7) << "the engine dips";
    EXPECT_LT(level, engineLevel * 1.4) << "the engine swells";
  }
}

TEST_F(DiskAudioTest, TheCoverMusicFromItsFileReachesTheOutputAtItsVolume) {
  const auto source =
      rt::resolveSoundSource(fs::path(MOSSMEND_SOURCE_DIR) / "assets", "soundtrack.cover_minigame");
  // A placeholder has no file, so there would be nothing to compare the output with.
  ASSERT_FALSE(source.isPlaceholder()) << "the cover music has no file";
  std::vector<std::int16_t> decoded;
  const auto samples = mixed([&](rt::SoundGroup& music) {
    // Decoded as the mixer decodes it, while the device is open.
    Mix_Chunk* chunk = Mix_LoadWAV(source.file.c_str());
    // Inside the lambda a failed ASSERT leaves only the lambda. `decoded` then stays empty and the
    // length check after the run stops the test.
    ASSERT_TRUE(chunk) << Mix_GetError();
    const auto* begin = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // `alen` counts bytes, hence the half. The samples are copied because `Mix_FreeChunk` releases
    // the buffer they are in.
    decoded.assign(begin, begin + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    music.addSound("soundtrack.cover_minigame", source)->play({.volume = 0.5, .loops = -1});
  });
  auto sounding = [](std::int16_t s) { return s != 0; };
  // The device may write silence before the music starts, so both sides are lined up at their
  // first non-zero sample.
  const auto out = std::find_if(samples.begin(), samples.end(), sounding);
  const auto in = std::find_if(decoded.begin(), decoded.end(), sounding);
  // 17640 samples, or 0.2 s of stereo.
  constexpr std::ptrdiff_t window = 44100 * 2 / 5;
  ASSERT_GE(samples.end() - out, window) << "under 0.2 s of music reached the output";
  ASSERT_GE(decoded.end() - in, window);
  // Half volume halves every sample of the file: the output is the file, not a stand-in.
  int worst = 0;
  for (std::ptrdiff_t i = 0; i < window; ++i)
    worst = std::max(worst, std::abs(out[i] - in[i] / 2));
  // Halving an odd sample has to round, for example 1001 to 500 or 501, so a difference of 1 is
  // allowed.
  EXPECT_LE(worst, 1);
  // Two nearly silent signals would also agree to within 1, so the music must be loud enough for
  // the match to mean something.
  EXPECT_GT(peak({out, out + window}), 1000);
}

TEST_F(DiskAudioTest, AMutedGroupIsSilentWhileItsSoundsPlay) {
  const auto samples = mixed([](rt::SoundGroup& sfx) {
    sfx.setMuted(true);
    // Volume 3, from the start, looped without end: as loud as it can be, so only the mute can
    // explain silence.
    sfx.addSound("sound.stars")->play({3, 0, -1});
  });
  // An empty output also has a peak of 0, so the device must be shown to have written something.
  ASSERT_GT(samples.size(), 44100u * 2 / 10);
  EXPECT_EQ(peak(samples), 0);
}

TEST_F(DiskAudioTest, AWavFileIsPlayedFromItsStartTime) {
  // Loud for its first half second, then silent: started 0.5 s in, nothing may be heard.
  rt::SoundData tone{44100, std::vector<std::int16_t>(44100, 0)};
  // Alternates every 50 samples, a 441 Hz square wave, for 22050 samples or 0.5 s.
  for (std::size_t i = 0; i < 22050; ++i)
    tone.samples[i] = static_cast<std::int16_t>(i % 100 < 50 ? 8000 : -8000);
  const auto file = folder / "tone.wav";
  const auto wav = rt::encodeWav(tone);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));

  const auto fromStart = mixed([&](rt::SoundGroup& sfx) {
    sfx.addSound("sound.tone", {file});
    sfx.play("sound.tone");
  });
  // Shows that the file can be heard at all; otherwise the silence of the late start would prove
  // nothing.
  EXPECT_GT(peak(fromStart), 3000);

  const auto late = mixed([&](rt::SoundGroup& sfx) {
    sfx.addSound("sound.tone", {file});
    // Full volume, starting 0.5 s in, exactly where the tone ends.
    sfx.play("sound.tone", {1, 0.5});
  });
  ASSERT_GT(late.size(), 44100u * 2 / 10);
  EXPECT_EQ(peak(late), 0);
}

TEST_F(DiskAudioTest, AHugeEffectIsRefusedWithADebugLineAndPlaysNothing) {
  const auto bytes = testing_sound::tenMegabyteNoiseOgg();
  const auto file = folder / "huge.ogg";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::vector<std::string> lines;
  rt::log::setSink([&](rt::log::Level level, const std::string& line) {
    if (level == rt::log::Level::Debug) lines.push_back(line);
  });
  // Starts at 1 so that the zero expected below must have been written by `mixed`.
  std::size_t held = 1;
  const auto samples = mixed(
      [&](rt::SoundGroup& sfx) {
        sfx.addSound("sound.huge", {file});
        sfx.play("sound.huge");
      },
      &held);
  // The sink refers to the local `lines`, so it is removed before the ASSERTs, which leave the
  // test when they fail.
  rt::log::setSink({});
  ASSERT_GT(samples.size(), 44100u * 2 / 10);
  EXPECT_EQ(peak(samples), 0);
  EXPECT_EQ(held, 0u);
  // One line for one `play`, although the manager was updated 40 times afterwards.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"sound.huge\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("bytes"), std::string::npos) << lines[0];
}

TEST_F(DiskAudioTest, AHugeSoundtrackIsStreamedNotHeldDecoded) {
  const auto bytes = testing_sound::tenMegabyteNoiseOgg();
  const auto file = folder / "huge.ogg";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::size_t held = 1;
  const auto samples = mixed(
      [&](rt::SoundGroup& music) {
        // The same bytes that are refused under a `sound.` key are played under a `soundtrack.`
        // key.
        music.addSound("soundtrack.huge", {file})->play({.volume = 0.5, .loops = -1});
      },
      &held);
  EXPECT_GT(peak(samples), 3000);
  // The music is still looping when this is read, so zero shows that playing it keeps no decoded
  // copy.
  EXPECT_EQ(held, 0u);
}

TEST_F(DiskAudioTest, ASoundtrackOfManyChainedStreamsIsRefusedWithADebugLine) {
  // Opening it would look for each of its 64 streams on the game thread.
  const auto bytes = testing_sound::encodeNoiseOgg(0.05, 1, 64);
  const auto file = folder / "chained.ogg";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::vector<std::string> lines;
  rt::log::setSink([&](rt::log::Level level, const std::string& line) {
    if (level == rt::log::Level::Debug) lines.push_back(line);
  });
  const auto samples = mixed([&](rt::SoundGroup& music) {
    music.addSound("soundtrack.chained", {file})->play({.volume = 0.5, .loops = -1});
  });
  rt::log::setSink({});
  ASSERT_GT(samples.size(), 44100u * 2 / 10);
  EXPECT_EQ(peak(samples), 0);
  ASSERT_EQ(lines.size(), 1u);
  // The streams add up to only 64 times 0.05 s, or 3.2 s; the reason given must be their number.
  EXPECT_NE(lines[0].find("chains 64 streams"), std::string::npos) << lines[0];
}

TEST_F(DiskAudioTest, AnEffectFileIsHeardOnceDecodedFromItsStartTimeOn) {
  const auto bytes = testing_sound::encodeNoiseOgg(0.2, 1);
  const auto file = folder / "short.ogg";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::size_t held = 0;
  const auto samples = mixed(
      [&](rt::SoundGroup& sfx) {
        sfx.addSound("sound.short", {file});
        sfx.play("sound.short");
      },
      &held);
  EXPECT_GT(peak(samples), 3000);
  // 0.2 s at 44100 Hz is 8820 frames, and 2 channels of 2 bytes make 4 bytes each, so 35280 bytes.
  // The file is mono, but it is held in the output's stereo format.
  EXPECT_EQ(held, 8820u * 4) << "0.2 s of 16-bit stereo";
}

}  // namespace
