/*
 * Checks the table of sounds and its registration with the sound manager, using a backend that
 * records what would be heard. Reaching the SoundBootstrap instance fills an sfx and a music
 * group, which the tests then query through its static group pointers. The tables and key
 * constants can be read without that step. The runtime is reset before and after each test, so
 * groups, mutes and playing sounds do not carry over.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/SoundBootstrap.h"
#include "runtime/device/Resets.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/SoundManager.h"

namespace {

class SoundBootstrapTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::resetAll(); }
  void TearDown() override { rt::resetAll(); }

  // The cast to a reference throws std::bad_cast when another backend is installed, so a wrong
  // setup fails the test at once.
  static rt::RecordingBackend& recording() {
    return dynamic_cast<rt::RecordingBackend&>(*rt::SoundManager::getInstance().backend());
  }
};

TEST_F(SoundBootstrapTest, EveryKeyLandsInTheGroupItsPrefixNames) {
  SoundBootstrap::getInstance();
  auto& manager = rt::SoundManager::getInstance();
  const auto sfx = manager.group("sfx");
  const auto music = manager.group("music");
  ASSERT_EQ(SoundBootstrap::sfxGroup, sfx);
  ASSERT_EQ(SoundBootstrap::musicGroup, music);
  // The fixed counts make an added or dropped entry fail here, so they change together with the
  // tables.
  EXPECT_EQ(SoundBootstrap::effects().size(), 71u);
  EXPECT_EQ(SoundBootstrap::soundtracks().size(), 7u);

  // Both loops share these sets, so a key or an asset must be unique across effects and
  // soundtracks together. insert().second is false for a duplicate.
  std::set<std::string> keys, assets;
  for (const auto& e : SoundBootstrap::effects()) {
    EXPECT_TRUE(std::string(e.key).starts_with("sound.")) << e.key;
    EXPECT_TRUE(sfx->hasSound(e.key)) << e.key;
    EXPECT_FALSE(music->hasSound(e.key)) << e.key;
    EXPECT_TRUE(std::string(e.asset).starts_with("Snd")) << e.asset;
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_TRUE(assets.insert(e.asset).second) << e.asset;
  }
  for (const auto& t : SoundBootstrap::soundtracks()) {
    EXPECT_TRUE(std::string(t.key).starts_with("soundtrack.")) << t.key;
    EXPECT_TRUE(music->hasSound(t.key)) << t.key;
    EXPECT_FALSE(sfx->hasSound(t.key)) << t.key;
    EXPECT_TRUE(std::string(t.asset).starts_with("Soundtrack")) << t.asset;
    EXPECT_TRUE(keys.insert(t.key).second) << t.key;
    EXPECT_TRUE(assets.insert(t.asset).second) << t.asset;
  }
}

TEST_F(SoundBootstrapTest, KeptSpellingsAndAssetNames) {
  // The strings differ from the names of their constants: one n in buny, and cover_minigame for
  // the cover. Sounds are looked up by the exact string, so a respelled one is a different key.
  EXPECT_STREQ(SoundBootstrap::SOUNDTRACK_BUNNY_MINIGAME, "soundtrack.buny_minigame");
  EXPECT_STREQ(SoundBootstrap::SOUNDTRACK_COVER, "soundtrack.cover_minigame");
  EXPECT_STREQ(SoundBootstrap::SOUND_LEVEL_BUTTON, "sound.level_button");
  // An asset name cannot be derived from its key: window maps to SndWindowClose, and
  // stars_caring_1 to SndStasCaring_1. These pairs hold such spellings in place.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"sound.window", "SndWindowClose"},          {"sound.stars_caring_1", "SndStasCaring_1"},
      {"sound.stars_caring_2", "SndStasCaring_2"}, {"sound.soap_bubble_2", "SndSoapBubble_2"},
      {"sound.carrot_chew_0", "SndCarrotChew_0"},  {"sound.on_off", "SndOnOff"},
  };
  for (const auto& [key, asset] : expected) {
    const auto& effects = SoundBootstrap::effects();
    const auto found =
        std::find_if(effects.begin(), effects.end(), [&](const auto& e) { return e.key == key; });
    // Stops before found is dereferenced when the key is missing.
    ASSERT_NE(found, effects.end()) << key;
    EXPECT_EQ(found->asset, asset) << key;
  }
}

// The constant is a prefix: with 0, 1 or 2 appended it names a registered sound, and on its own it
// names none. Code that plays a chew has to add the number.
TEST_F(SoundBootstrapTest, ChewsAreFoundByPrefixAndNumberButNotByThePrefix) {
  SoundBootstrap::getInstance();
  for (int step = 0; step < 3; ++step)
    EXPECT_TRUE(SoundBootstrap::sfxGroup->hasSound(SoundBootstrap::SOUND_PUPPY_CHEW_ +
                                                   std::to_string(step)));
  EXPECT_FALSE(SoundBootstrap::sfxGroup->hasSound(SoundBootstrap::SOUND_PUPPY_CHEW_));
}

TEST_F(SoundBootstrapTest, SecondReachRegistersNothingAgain) {
  const auto first = SoundBootstrap::getInstance();
  const auto cover = SoundBootstrap::musicGroup->getSound(SoundBootstrap::SOUNDTRACK_COVER);
  // The music is running when the instance is reached again. A second registration would show as a
  // different sound object or as music that stopped.
  cover->play({.volume = 0.5, .loops = -1});
  rt::SoundManager::getInstance().update(1.0 / 60);

  EXPECT_EQ(SoundBootstrap::getInstance(), first);
  EXPECT_EQ(SoundBootstrap::musicGroup->getSound(SoundBootstrap::SOUNDTRACK_COVER), cover);
  EXPECT_TRUE(cover->isPlaying());
}

TEST_F(SoundBootstrapTest, CoverMusicCanBeAskedAboutBeforeItEverPlayed) {
  SoundBootstrap::getInstance();
  const auto cover = SoundBootstrap::musicGroup->getSound(SoundBootstrap::SOUNDTRACK_COVER);
  ASSERT_NE(cover, nullptr);
  // A registered sound that has not been started answers false, so a caller can ask before the
  // first play.
  EXPECT_FALSE(cover->isPlaying());
  // The helper component finds its loop without naming a group.
  EXPECT_NE(rt::SoundManager::getInstance().getSound(SoundBootstrap::SOUND_CIRCLES), nullptr);
}

TEST_F(SoundBootstrapTest, GroupsMuteIndependently) {
  SoundBootstrap::getInstance();
  // Both sounds loop, so silence in the checks below comes from a mute and not from a sound that
  // ended.
  const rt::PlayOptions loop{
      .volume = 0.5, .loops = -1, .allowInterrupt = true, .seamlessLoop = true};
  SoundBootstrap::musicGroup->play(SoundBootstrap::SOUNDTRACK_COVER, loop);
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_HELICOPTER, loop);
  auto& manager = rt::SoundManager::getInstance();
  manager.update(1.0 / 60);

  // Muting silences the music but does not stop it: the backend no longer hears it while the group
  // still reports it as playing.
  SoundBootstrap::musicGroup->setMuted(true);
  manager.update(1.0 / 60);
  EXPECT_FALSE(recording().isHeard(SoundBootstrap::SOUNDTRACK_COVER));
  EXPECT_TRUE(recording().isHeard(SoundBootstrap::SOUND_HELICOPTER));
  EXPECT_TRUE(SoundBootstrap::musicGroup->isPlaying(SoundBootstrap::SOUNDTRACK_COVER));

  // The mutes are swapped to show independence in both directions. The cover music is heard again
  // without a second call to play.
  SoundBootstrap::musicGroup->setMuted(false);
  SoundBootstrap::sfxGroup->setMuted(true);
  manager.update(1.0 / 60);
  EXPECT_TRUE(recording().isHeard(SoundBootstrap::SOUNDTRACK_COVER));
  EXPECT_FALSE(recording().isHeard(SoundBootstrap::SOUND_HELICOPTER));
}

}  // namespace
