/*
 * Checks the game's sound files as data: their length, peak, loop seam and loudness against one
 * another. The suite set-up opens a dummy audio device once, decodes the file behind each key of
 * the two SoundBootstrap tables and keeps the samples in one shared map. The tests then read that
 * map and turn samples into decibels below full scale, so the distance between two sounds is a
 * plain subtraction. Volumes used in play are added as decibels too, before sounds are compared as
 * heard.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SoundBootstrap.h"
#include "runtime/sound/EffectLimits.h"
#include "runtime/sound/SoundFileLength.h"
#include "runtime/sound/SoundSource.h"

// Every committed sound file, decoded as the game's mixer decodes it (44.1 kHz, 16-bit stereo).
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr double kFullScale = 32768.0;

// A level of 16384, half of full scale, gives about -6.02 dB. Silence has no logarithm, so it gets
// -200, far below the limits tested here.
double dbfs(double level) {
  return level > 0.0 ? 20.0 * std::log10(level / kFullScale) : -200.0;
}

struct Decoded {
  std::vector<std::int16_t> samples;  // interleaved stereo

  // Halved because a frame holds a left and a right sample: 88200 samples are one second.
  double seconds() const { return static_cast<double>(samples.size()) / 2.0 / kRate; }

  // Root mean square over both channels together. The offsets count single samples, not frames,
  // and from + count must stay within the vector; a count of 0 gives 0 instead of a division by
  // zero.
  double rms(std::size_t from, std::size_t count) const {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
      sum += static_cast<double>(samples[i]) * samples[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
  }
  double wholeLevel() const { return dbfs(rms(0, samples.size())); }
  // The loudest 100 ms, as a listener hears a short sound.
  double loudestLevel() const {
    // 4410 frames of two samples, so 8820 samples. The window moves on by a quarter, 2205 samples
    // or 25 ms, so a short burst cannot be split evenly between two windows and read too low.
    constexpr std::size_t window = kRate / 10 * 2;
    if (samples.size() <= window) return wholeLevel();
    double best = 0.0;
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 4)
      best = std::max(best, rms(at, window));
    return dbfs(best);
  }
  // Widened to int before the sign is dropped: -32768 becomes 32768, which 16 bits cannot hold.
  int peak() const {
    int p = 0;
    for (auto s : samples)
      p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
  }
  // The jump from the last frame back to the first, against the largest step within 2 ms on
  // either side (over 1 is a click); the floor is the encoder's own error at a file's edges.
  double seam() const {
    // 88 frames. The file must hold at least that many, 176 samples, because the start index below
    // is unsigned and would wrap.
    constexpr std::size_t span = kRate / 500;
    constexpr double floor = 0.02 * kFullScale;
    double worst = 0.0;
    for (std::size_t c = 0; c < 2; ++c) {
      // One channel's last 88 samples followed by its first 88, as a loop plays them, so the join
      // lies between around[87] and around[88].
      std::vector<int> around;
      for (std::size_t i = samples.size() - span * 2 + c; i < samples.size(); i += 2)
        around.push_back(samples[i]);
      for (std::size_t i = c; i < span * 2; i += 2)
        around.push_back(samples[i]);
      int largest = 0;
      // The join itself is left out, or a click would raise the very limit it is measured against.
      for (std::size_t i = 1; i < around.size(); ++i)
        if (i != span) largest = std::max(largest, std::abs(around[i] - around[i - 1]));
      const int jump = std::abs(around[span] - around[span - 1]);
      // With a largest step of 300 the limit is 600 + 655.36: a jump of 900 gives 0.72 and passes,
      // one of 1500 gives 1.19 and fails.
      worst = std::max(worst, jump / (2.0 * largest + floor));
    }
    return worst;
  }
};

const std::set<std::string> kLoops = {
    "sound.circles", "sound.shower", "sound.spray", "sound.star_shine", "sound.wipe",
    "sound.tremor",  "sound.rain",   "sound.wind",  "sound.dryer",      "sound.helicopter",
};
// The loops that can run for minutes while a player works.
const char* const kLongLoops[] = {"sound.shower", "sound.spray", "sound.dryer", "sound.helicopter"};
// Effects the game plays at most at a volume under 1 (above 1 is heard at full scale, and the
// engine rises to 1 while the helicopter flies).
const std::map<std::string, double> kVolumes = {
    {"sound.carrot_pull", 0.6}, {"sound.tremor", 0.1}, {"sound.shower", 0.2},
    {"sound.dryer", 0.6},       {"sound.wind", 0.5},
};
constexpr double kMusicVolume = 0.5;

// A file's level as the game plays it.
double heard(const std::string& key, double level) {
  // A volume of 0.1 takes 20 dB off and 0.5 about 6 dB; a key without an entry keeps its file's
  // level.
  const auto volume = kVolumes.find(key);
  return volume == kVolumes.end() ? level : level + 20.0 * std::log10(volume->second);
}

class SoundFilesTest : public ::testing::Test {
 protected:
  // The driver name must be set before SDL starts its audio, which reads it then. The device must
  // be open before the first decode, since Mix_LoadWAV converts to the open device's format; the
  // query confirms the rate and channel count that Decoded's arithmetic assumes.
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(channels, 2);
    for (const auto* table : {&SoundBootstrap::effects(), &SoundBootstrap::soundtracks()})
      for (const auto& entry : *table)
        decoded()[entry.key] = decode(entry.key);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
  }

  // Filled once for the whole suite and shared by its tests. Looking up an unknown key with []
  // adds an empty entry.
  static std::map<std::string, Decoded>& decoded() {
    static std::map<std::string, Decoded> files;
    return files;
  }
  static fs::path fileOf(const std::string& key) {
    return rt::resolveSoundSource(fs::path(MOSSMEND_SOURCE_DIR) / "assets", key).file;
  }
  // A missing or unreadable file gives an empty Decoded, so its key still reaches the map and the
  // first test can name it. alen counts bytes, hence the half, and the samples are copied out
  // before the chunk is freed.
  static Decoded decode(const std::string& key) {
    const auto file = fileOf(key);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!chunk) return {};
    const auto* begin = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    Decoded d{{begin, begin + chunk->alen / 2}};
    Mix_FreeChunk(chunk);
    return d;
  }
  static double musicHeard(const std::string& key) {
    return decoded()[key].wholeLevel() + 20.0 * std::log10(kMusicVolume);
  }
};

TEST_F(SoundFilesTest, EveryKeyHasAnOggFileThatDecodesToItsStatedLength) {
  for (const auto& [key, d] : decoded()) {
    EXPECT_EQ(fileOf(key).extension(), ".ogg") << key;
    ASSERT_FALSE(d.samples.empty()) << key << " does not decode";
    const auto stated = rt::soundFileSeconds(fileOf(key));
    ASSERT_TRUE(stated) << key;
    // 0.002 s is about 88 frames at this rate.
    EXPECT_NEAR(*stated, d.seconds(), 0.002) << key;
  }
}

TEST_F(SoundFilesTest, LengthsSuitWhatEachSoundIs) {
  for (const auto& [key, d] : decoded()) {
    const bool music = key.starts_with("soundtrack.");
    const bool loop = kLoops.contains(key);
    // A level's music runs a minute and a half and more before it comes round again.
    const double shortest = music ? 90.0 : loop ? 1.0 : 0.04;
    const double longest = music ? 180.0 : loop ? 8.0 : 4.0;
    EXPECT_GE(d.seconds(), shortest) << key;
    EXPECT_LE(d.seconds(), longest) << key;
    // An effect the game would refuse to decode would never be heard.
    if (!music) {
      EXPECT_LE(fs::file_size(fileOf(key)), rt::kMostEffectBytes) << key;
    }
  }
}

TEST_F(SoundFilesTest, NothingClipsAndLoopsJoinWithoutAClick) {
  // 0.3 dB below full scale, which comes to 31655.
  const int ceiling = static_cast<int>(kFullScale * std::pow(10.0, -0.3 / 20.0));
  for (const auto& [key, d] : decoded()) {
    // The seam of an empty file would be read from before its start.
    if (d.samples.empty()) continue;
    EXPECT_LT(d.peak(), ceiling) << key;
    if (key.starts_with("soundtrack.") || kLoops.contains(key)) {
      EXPECT_LE(d.seam(), 1.0) << key << " clicks where it loops";
    }
  }
}

TEST_F(SoundFilesTest, MusicSitsUnderTheEffectsAndNoEffectOutshoutsTheWinJingle) {
  std::vector<double> effects;
  for (const auto& effect : SoundBootstrap::effects())
    if (!kLoops.contains(effect.key)) effects.push_back(decoded()[effect.key].loudestLevel());
  std::sort(effects.begin(), effects.end());
  // The median, so one very loud or very quiet effect does not move it. With a median of -12 dB,
  // music must lie between -21 and -15 dB.
  const double typicalEffect = effects[effects.size() / 2];
  for (const auto& track : SoundBootstrap::soundtracks()) {
    const double music = musicHeard(track.key);
    EXPECT_GT(typicalEffect - music, 3.0) << track.key << " is too close to the effects";
    EXPECT_LT(typicalEffect - music, 9.0) << track.key << " is lost under the effects";
  }

  const double win = decoded()[SoundBootstrap::SOUND_MISSION_COMPLETE].loudestLevel();
  for (const auto& effect : SoundBootstrap::effects()) {
    const auto& d = decoded()[effect.key];
    const double level =
        heard(effect.key, kLoops.contains(effect.key) ? d.wholeLevel() : d.loudestLevel());
    EXPECT_GT(level, -45.0) << effect.key << " can hardly be heard";
    // The std::string makes this a comparison of text, not of addresses.
    if (effect.key != std::string(SoundBootstrap::SOUND_MISSION_COMPLETE)) {
      EXPECT_LT(level, win) << effect.key << " is louder than the win jingle";
    }
  }
}

TEST_F(SoundFilesTest, LongLoopsStayWellUnderTheMusic) {
  // No RMS level exceeds 0 dB, so 0 is a sound start for a minimum.
  double quietestMusic = 0.0;
  for (const auto& track : SoundBootstrap::soundtracks())
    quietestMusic = std::min(quietestMusic, musicHeard(track.key));
  for (const char* key : kLongLoops)
    EXPECT_LT(heard(key, decoded()[key].wholeLevel()), quietestMusic - 3.0) << key;
}

}  // namespace
