/*
 * Measures the synthesized placeholder sounds instead of comparing them with stored samples. Peak,
 * largest step between neighbouring samples and root mean square level stand for loudness,
 * smoothness and steadiness. The limits are given as ranges or relative to another sound, so the
 * synthesis may change as long as it stays within them.
 */
#include "runtime/sound/detail/PlaceholderSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Widening to `int` first matters for -32768, whose absolute value does not fit in 16 bits.
int peak(const rt::SoundData& data) {
  int p = 0;
  for (auto s : data.samples)
    p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

// Serves as the yardstick for a loop seam. A sound with fewer than two samples gives 0.
int largestStep(const rt::SoundData& data) {
  int step = 0;
  for (std::size_t i = 1; i < data.samples.size(); ++i)
    step = std::max(step, std::abs(data.samples[i] - data.samples[i - 1]));
  return step;
}

// The caller must keep `from + count` within the samples and `count` above zero, since the sum is
// divided by it. Squares are added as `double`, because a long loud sound would overflow an `int`.
double rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i)
    sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

const char* const kKeys[] = {"sound.circles", "sound.soap_bubble_2", "sound.kiss",
                             "soundtrack.cover_minigame", "soundtrack.caring_minigame"};

TEST(PlaceholderSound, TheSameKeyAlwaysGivesTheSameSoundAndKeysDiffer) {
  for (const char* key : kKeys) {
    const auto first = rt::synthesizePlaceholder(key);
    EXPECT_EQ(first.samples, rt::synthesizePlaceholder(key).samples) << key;
    for (const char* other : kKeys) {
      // One side is made a `std::string` so that the texts are compared, not the pointers.
      if (std::string(other) == key) continue;
      EXPECT_NE(first.samples, rt::synthesizePlaceholder(other).samples) << key << " " << other;
    }
  }
}

TEST(PlaceholderSound, EffectsAreShortSoftSoundsThatStartAndEndInSilence) {
  for (const char* key : {"sound.circles", "sound.soap_bubble_2", "sound.kiss", "sound.fuse"}) {
    const auto data = rt::synthesizePlaceholder(key);
    EXPECT_GE(data.seconds(), 0.1) << key;
    EXPECT_LE(data.seconds(), 0.5) << key;
    EXPECT_GT(peak(data), 3000) << key;
    // 16384 is half of 16-bit full scale, which leaves headroom when effects are mixed.
    EXPECT_LT(peak(data), 16384) << key;
    // A sound that began or ended away from zero would click.
    EXPECT_EQ(data.samples.front(), 0) << key;
    EXPECT_LT(std::abs(data.samples.back()), 50) << key;
  }
}

TEST(PlaceholderSound, SoundtracksAreLoopsWithoutASeam) {
  for (const char* key : {"soundtrack.cover_minigame", "soundtrack.kitty_minigame"}) {
    const auto data = rt::synthesizePlaceholder(key);
    EXPECT_GE(data.seconds(), 2.0) << key;
    EXPECT_LE(data.seconds(), 10.0) << key;
    EXPECT_GT(peak(data), 3000) << key;
    const int seam = std::abs(data.samples.front() - data.samples.back());
    // When the loop restarts, the last sample is followed by the first. That jump may be no larger
    // than a step already present inside the sound, so it does not stand out.
    EXPECT_LE(seam, largestStep(data)) << key << ": the loop jumps where it starts again";
  }
}

TEST(PlaceholderSound, LoopedEffectsAreASteadyHumWellUnderTheMusic) {
  const auto music = rt::synthesizePlaceholder("soundtrack.cover_minigame");
  const double musicLevel = rms(music.samples, 0, music.samples.size());
  for (const char* key : {"sound.helicopter", "sound.shower", "sound.dryer", "sound.spray"}) {
    // The flag asks for the looped form of the effect, which is held to a steady level and not to
    // the short fading shape tested above.
    const auto data = rt::synthesizePlaceholder(key, true);
    ASSERT_GE(data.seconds(), 0.5) << key;
    const double level = rms(data.samples, 0, data.samples.size());
    // Both play at half volume in the game; the hum stays at least 6 dB under the music.
    EXPECT_LT(level, musicLevel / 2.0) << key;
    EXPECT_GT(level, musicLevel / 16.0) << key << ": too faint to hear at all";
    // A twentieth of a second, so 2205 samples at 44100 Hz. A shorter remainder at the end is not
    // measured here, though it does count in `level`.
    const auto window = static_cast<std::size_t>(data.sampleRate / 20);
    for (std::size_t from = 0; from + window <= data.samples.size(); from += window) {
      const double part = rms(data.samples, from, window);
      // The bounds of 0.75 and 1.33 allow about 2.5 dB either way.
      EXPECT_GT(part, level * 0.75) << key << " dips at " << from;
      EXPECT_LT(part, level * 1.33) << key << " swells at " << from;
    }
    const int seam = std::abs(data.samples.front() - data.samples.back());
    EXPECT_LE(seam, largestStep(data)) << key << ": the loop jumps where it starts again";
  }
  EXPECT_NE(rt::synthesizePlaceholder("sound.helicopter", true).samples,
            rt::synthesizePlaceholder("sound.shower", true).samples);
}

TEST(PlaceholderSound, OnlySoundtrackKeysAreSoundtracks) {
  EXPECT_TRUE(rt::isSoundtrackKey("soundtrack.buny_minigame"));
  // The prefix must stand at the start of the key, and the bare word without its dot does not
  // count.
  EXPECT_FALSE(rt::isSoundtrackKey("sound.soundtrack"));
  EXPECT_FALSE(rt::isSoundtrackKey("soundtrack"));
}

}  // namespace
