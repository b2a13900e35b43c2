#include "runtime/sound/PlaceholderSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

int peak(const rt::SoundData& data) {
  int p = 0;
  for (auto s : data.samples)
    p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

int largestStep(const rt::SoundData& data) {
  int step = 0;
  for (std::size_t i = 1; i < data.samples.size(); ++i)
    step = std::max(step, std::abs(data.samples[i] - data.samples[i - 1]));
  return step;
}

const char* const kKeys[] = {"sound.circles", "sound.soap_bubble_2", "sound.kiss",
                             "soundtrack.cover_minigame", "soundtrack.caring_minigame"};

TEST(PlaceholderSound, TheSameKeyAlwaysGivesTheSameSoundAndKeysDiffer) {
  for (const char* key : kKeys) {
    const auto first = rt::synthesizePlaceholder(key);
    EXPECT_EQ(first.samples, rt::synthesizePlaceholder(key).samples) << key;
    for (const char* other : kKeys) {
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
    EXPECT_LT(peak(data), 16384) << key;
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
    EXPECT_LE(seam, largestStep(data)) << key << ": the loop jumps where it starts again";
  }
}

TEST(PlaceholderSound, OnlySoundtrackKeysAreSoundtracks) {
  EXPECT_TRUE(rt::isSoundtrackKey("soundtrack.buny_minigame"));
  EXPECT_FALSE(rt::isSoundtrackKey("sound.soundtrack"));
  EXPECT_FALSE(rt::isSoundtrackKey("soundtrack"));
}

}  // namespace
