/*
 * Drives the sound manager, its groups and their sounds against a backend that records voices and
 * events, so a test can check what would be heard. A play is only noted at first; the next manager
 * update starts its voice, which is why the tests step frames before they look at the recorder.
 * Pausing, muting and volume changes reach a voice that already runs without waiting for a frame.
 * The manager is a singleton, so every test begins and ends with a reset.
 */
#include "runtime/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/device/Log.h"
#include "runtime/device/Resets.h"
#include "runtime/sound/RecordingBackend.h"

namespace {

using rt::PlayOptions;
using rt::RecordingBackend;
using Action = RecordingBackend::Action;

// Half volume, from the start, looping without end (-1), no overlapping copies, a running one may
// be interrupted, and the loop is seamless.
const PlayOptions kLoop{0.5, 0, -1, false, true, true};

// Holds two groups with a few sounds registered by key alone, without files, and the recorder that
// the manager plays into. The helpers read the recorder in two ways: events pile up over its whole
// life, while voices are just those that still exist, so a stopped voice leaves its events behind.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come first: it replaces the manager's groups, so pointers fetched before it
    // would belong to groups the manager no longer hands out.
    rt::resetAll();
    manager().setBackend(recorder);
    sfx = manager().group("sfx");
    music = manager().group("music");
    for (const char* key : {"sound.circles", "sound.stars", "sound.wipe"})
      sfx->addSound(key);
    for (const char* key : {"soundtrack.cover_minigame", "soundtrack.caring_minigame"})
      music->addSound(key);
  }
  void TearDown() override {
    // A test's sink may refer to local variables that are gone by now, so it is taken out before
    // the reset or a later test can log anything.
    rt::log::setSink({});
    rt::resetAll();
  }

  static rt::SoundManager& manager() { return rt::SoundManager::getInstance(); }
  // Each step is 1/60 s, so 6 frames advance a sounding voice by 0.1 s.
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i)
      manager().update(1.0 / 60.0);
  }
  long count(Action action, const std::string& key) const {
    return std::ranges::count_if(recorder->events(), [&](const RecordingBackend::Event& e) {
      return e.action == action && e.key == key;
    });
  }
  // Returns copies, so a result shows the voices at the moment of the call and must be fetched
  // again after a change.
  std::vector<RecordingBackend::Voice> voicesOf(const std::string& key) const {
    std::vector<RecordingBackend::Voice> out;
    for (const auto& v : recorder->voices())
      if (v.start.key == key) out.push_back(v);
    return out;
  }

  std::shared_ptr<RecordingBackend> recorder = std::make_shared<RecordingBackend>();
  std::shared_ptr<rt::SoundGroup> sfx;
  std::shared_ptr<rt::SoundGroup> music;
};

TEST_F(SoundManagerTest, GroupsAndSoundsAreTheSameObjectsOnEveryCall) {
  EXPECT_EQ(manager().group("sfx"), sfx);
  EXPECT_NE(manager().group("music"), sfx);
  auto circles = sfx->getSound("sound.circles");
  ASSERT_NE(circles, nullptr);
  // Adding a key a second time returns the existing sound and ignores the new file list, so the
  // source is still the placeholder.
  EXPECT_EQ(sfx->addSound("sound.circles", {"elsewhere.ogg"}), circles);
  EXPECT_TRUE(circles->source().isPlaceholder());
  EXPECT_EQ(sfx->play("sound.circles"), circles);
  EXPECT_FALSE(music->getSound("soundtrack.cover_minigame")->isPlaying());
}

TEST_F(SoundManagerTest, AResetStartsFromEmptyGroups) {
  rt::resetAll();
  auto fresh = manager().group("sfx");
  // The old group stays alive through the fixture's pointer, so the two addresses can be compared
  // reliably.
  EXPECT_NE(fresh, sfx);
  EXPECT_FALSE(fresh->hasSound("sound.circles"));
}

TEST_F(SoundManagerTest, MuteKeepsSoundsGoingSilentlyWhilePauseStopsThem) {
  auto track = music->play("soundtrack.cover_minigame", kLoop);
  sfx->play("sound.stars", kLoop);
  frames(10);

  music->setMuted(true);
  frames(10);
  EXPECT_TRUE(track->isPlaying());
  EXPECT_FALSE(track->isPaused());
  EXPECT_FALSE(recorder->isHeard("soundtrack.cover_minigame"));
  EXPECT_TRUE(recorder->isHeard("sound.stars"));

  music->setMuted(false);
  // No frame is stepped between unmuting and this check: the change has to reach the running voice
  // at once.
  EXPECT_TRUE(recorder->isHeard("soundtrack.cover_minigame"));
  EXPECT_EQ(count(Action::Start, "soundtrack.cover_minigame"), 1) << "unmuting must not restart";
  // The 10 frames before muting and the 10 muted ones both count as played, which makes 20/60 s.
  // The 10 paused frames further down add nothing.
  EXPECT_NEAR(voicesOf("soundtrack.cover_minigame").at(0).played, 20.0 / 60.0, 1e-9);

  track->pause();
  frames(10);
  EXPECT_FALSE(track->isPlaying());
  EXPECT_TRUE(track->isPaused());
  EXPECT_FALSE(recorder->isHeard("soundtrack.cover_minigame"));
  EXPECT_NEAR(voicesOf("soundtrack.cover_minigame").at(0).played, 20.0 / 60.0, 1e-9);
}

TEST_F(SoundManagerTest, APlayOfASoundingKeyFollowsItsOptions) {
  enum class Before { Playing, Paused };
  // One earlier state, the options of the second play and the outcome. Allowing multiple adds a
  // voice, giving 2 voices and 2 starts. Otherwise allowing an interrupt replaces the voice,
  // giving 1 voice and 2 starts. With neither, the second play changes nothing, so a paused sound
  // stays paused.
  struct Case {
    Before before;
    bool allowMultiple;
    bool allowInterrupt;
    std::size_t voices;
    long starts;
    bool playing;
  };
  const Case cases[] = {
      {Before::Playing, false, true, 1, 2, true}, {Before::Playing, false, false, 1, 1, true},
      {Before::Paused, false, true, 1, 2, true},  {Before::Paused, false, false, 1, 1, false},
      {Before::Playing, true, false, 2, 2, true}, {Before::Paused, true, true, 2, 2, true},
  };
  for (const auto& c : cases) {
    // SetUp installs whatever recorder the fixture holds, so the new one must be in place before
    // the call. It brings the counts of voices and starts back to zero for the next case.
    recorder = std::make_shared<RecordingBackend>();
    SetUp();
    auto wipe = sfx->play("sound.wipe", {1, 0, -1});
    frames();
    if (c.before == Before::Paused) wipe->pause();
    sfx->play("sound.wipe", {1, 0, -1, c.allowMultiple, c.allowInterrupt});
    frames();
    const auto trace = ::testing::Message() << "case " << (&c - cases);
    EXPECT_EQ(voicesOf("sound.wipe").size(), c.voices) << trace;
    EXPECT_EQ(count(Action::Start, "sound.wipe"), c.starts) << trace;
    // Both plays of a key share one sound object, so the first pointer also reports on the voice
    // started by the second play.
    EXPECT_EQ(wipe->isPlaying(), c.playing) << trace;
  }
}

TEST_F(SoundManagerTest, OverlappingCopiesArePausedAndStoppedTogether) {
  auto stars = sfx->play("sound.stars", {1, 0, -1, true});
  sfx->play("sound.stars", {2, 0, -1, true});
  frames();
  ASSERT_EQ(voicesOf("sound.stars").size(), 2u);
  // The sound reports the volume of its latest play, 2, not that of the first copy.
  EXPECT_EQ(stars->volume(), 2.0);

  stars->pause();
  EXPECT_TRUE(stars->isPaused());
  // One pause call on the shared sound has to reach both voices.
  EXPECT_TRUE(std::ranges::all_of(voicesOf("sound.stars"), [](const auto& v) { return v.paused; }));
  stars->stop();
  EXPECT_TRUE(voicesOf("sound.stars").empty());
  EXPECT_FALSE(stars->isPlaying());
  EXPECT_FALSE(stars->isPaused());
}

TEST_F(SoundManagerTest, ALookUpWithoutAGroupFindsTheKeyInItsGroup) {
  EXPECT_EQ(manager().getSound("sound.circles"), sfx->getSound("sound.circles"));
  EXPECT_EQ(manager().getSound("soundtrack.caring_minigame"),
            music->getSound("soundtrack.caring_minigame"));
  // The lookup creates nothing for a key that no group knows.
  EXPECT_EQ(manager().getSound("sound.unknown"), nullptr);
}

TEST_F(SoundManagerTest, AnUnknownKeyPlaysNothingAndIsReportedOnce) {
  std::vector<std::string> lines;
  // Only debug lines are collected, as that is the level at which an unknown key is reported.
  rt::log::setSink([&](rt::log::Level level, const std::string& line) {
    if (level == rt::log::Level::Debug) lines.push_back(line);
  });
  EXPECT_EQ(sfx->play("sound.puppy_chew_"), nullptr);
  EXPECT_EQ(sfx->play("sound.puppy_chew_", kLoop), nullptr);
  EXPECT_EQ(manager().getSound("sound.puppy_chew_"), nullptr);
  EXPECT_FALSE(sfx->isPlaying("sound.puppy_chew_"));
  sfx->stop("sound.puppy_chew_");
  EXPECT_EQ(music->play("soundtrack.nothing"), nullptr);
  frames();

  EXPECT_TRUE(recorder->events().empty());
  // Five calls used the first key and gave one line between them; the key asked of the music group
  // gave the second.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("sound.puppy_chew_"), std::string::npos);
  EXPECT_NE(lines[1].find("soundtrack.nothing"), std::string::npos);
}

TEST_F(SoundManagerTest, VolumesAboveOneAreKeptAsSet) {
  auto stars = sfx->play("sound.stars", {2, 0, 0, true});
  EXPECT_EQ(stars->volume(), 2.0);
  // The voice exists only after a frame step, and the volume check on it below would otherwise
  // find no voice.
  frames();
  stars->setVolume(3);
  EXPECT_EQ(stars->volume(), 3.0);
  EXPECT_EQ(voicesOf("sound.stars").at(0).volume, 3.0);
  // Negative volumes are raised to 0, while there is no upper limit at 1.
  stars->setVolume(-0.5);
  EXPECT_EQ(stars->volume(), 0.0);
}

TEST_F(SoundManagerTest, PauseAllThenResumeAllCarriesOnWhereTheSoundsWere) {
  auto cover = music->play("soundtrack.cover_minigame", kLoop);
  auto caring = music->play("soundtrack.caring_minigame", kLoop);
  auto stars = sfx->play("sound.stars", kLoop);
  frames(6);
  caring->pause();
  frames(6);

  // The second track was paused by hand beforehand, so it is left out of the answer. A caller that
  // wants to resume only what it paused itself needs this list, since resuming the whole group
  // wakes both.
  EXPECT_EQ(music->pauseAll(), std::vector<std::string>{"soundtrack.cover_minigame"})
      << "it answers what it paused, not what was paused already";
  frames(30);
  EXPECT_TRUE(cover->isPaused());
  EXPECT_TRUE(caring->isPaused());
  EXPECT_TRUE(stars->isPlaying()) << "another group is left alone";

  music->resumeAll();
  frames();
  EXPECT_TRUE(cover->isPlaying());
  EXPECT_TRUE(caring->isPlaying()) << "every paused sound resumes, also one paused before";
  EXPECT_EQ(count(Action::Start, "soundtrack.cover_minigame"), 1);
  // The first track played 6 + 6 frames before the pause and 1 after it, 13 in all. The other one
  // was paused after 6, so it has 7. The 30 frames in between count for neither.
  EXPECT_NEAR(voicesOf("soundtrack.cover_minigame").at(0).played, 13.0 / 60.0, 1e-9);
  EXPECT_NEAR(voicesOf("soundtrack.caring_minigame").at(0).played, 7.0 / 60.0, 1e-9);
}

TEST_F(SoundManagerTest, APlayPausedInTheSameCallIsNeverHeard) {
  auto circles = manager().getSound("sound.circles");
  // The start is still pending when the pause arrives, so the three frames that follow must not
  // hand it to the backend.
  circles->play({1, 0, -1, false});
  circles->pause();
  frames(3);
  EXPECT_TRUE(recorder->events().empty());
  EXPECT_TRUE(circles->isPaused());

  circles->resume();
  EXPECT_TRUE(recorder->events().empty()) << "heard from the frame step on";
  frames();
  EXPECT_EQ(count(Action::Start, "sound.circles"), 1);
  EXPECT_TRUE(recorder->isHeard("sound.circles"));
}

TEST_F(SoundManagerTest, ASoundPlaysForItsLengthTimesItsRoundsPausesNotCounted) {
  sfx->addSound("sound.file", {"sound/file.ogg"});
  // The length comes from the recorder, so no real audio file has to exist for this key.
  recorder->setLength("sound.file", 0.5);
  struct Case {
    int loops;
    double startTime;
    double seconds;
  };
  // The start time is skipped in every round, not just the first: with 1 extra loop from 0.2 s the
  // sound lasts (0.5 - 0.2) * 2 = 0.6 s. Two extra loops from the start make 3 * 0.5 = 1.5 s.
  const Case cases[] = {{0, 0, 0.5}, {2, 0, 1.5}, {0, 0.2, 0.3}, {1, 0.2, 0.6}};
  for (const auto& c : cases) {
    auto sound = sfx->play("sound.file", {1, c.startTime, c.loops});
    frames();
    // Adding 0.5 rounds to the nearest frame, as a product such as 0.3 * 60 may come out slightly
    // below 18 and would be cut to 17.
    const int frameCount = static_cast<int>(c.seconds * 60.0 + 0.5);
    frames(frameCount / 2);
    sound->pause();
    frames(100);
    sound->resume();
    // Leaves the sound one frame short of its end. For 0.3 s that is 1 + 9 + 7 = 17 of 18 frames;
    // the two frames after the check bring it to 19, one past the end, so rounding in the summed
    // time cannot decide the result.
    frames(frameCount - frameCount / 2 - 2);
    EXPECT_TRUE(sound->isPlaying()) << c.loops << " " << c.startTime;
    frames(2);
    EXPECT_FALSE(sound->isPlaying()) << c.loops << " " << c.startTime;
    EXPECT_FALSE(sound->isPaused());
  }
  auto forever = sfx->play("sound.file", {1, 0, -1});
  // 600 frames are 10 s, twenty times the length of the sound.
  frames(600);
  EXPECT_TRUE(forever->isPlaying());
}

TEST_F(SoundManagerTest, AForcedResumeStartsAStoppedSoundAgain) {
  auto wipe = sfx->play("sound.wipe", {3, 0, -1});
  frames();
  wipe->stop();
  // A plain resume only continues a paused sound, so after a stop it does nothing.
  wipe->resume();
  frames();
  EXPECT_FALSE(wipe->isPlaying());

  wipe->resume(true);
  // The second forced resume must not add a voice or start a copy. The restart uses the options of
  // the last play, volume 3 and endless looping.
  wipe->resume(true);
  frames();
  ASSERT_EQ(voicesOf("sound.wipe").size(), 1u);
  EXPECT_EQ(voicesOf("sound.wipe")[0].start.loops, -1);
  EXPECT_EQ(voicesOf("sound.wipe")[0].volume, 3.0);
}

TEST_F(SoundManagerTest, StoppingAKeyThatIsNotPlayingIsHarmless) {
  music->stop("soundtrack.caring_minigame");
  sfx->pause("sound.circles");
  sfx->resume("sound.circles");
  frames();
  // The keys are registered but were never played, so none of the calls has anything to pass to
  // the backend.
  EXPECT_TRUE(recorder->events().empty());
  EXPECT_FALSE(music->isPlaying("soundtrack.caring_minigame"));
  EXPECT_FALSE(sfx->isPaused("sound.circles"));
}

TEST_F(SoundManagerTest, AVoiceStartsWithItsGroupAndMute) {
  // Muted before the play, so the voice has to take the mute from its group when it starts, not
  // from a later change. Its own volume stays 0.5.
  music->setMuted(true);
  music->play("soundtrack.caring_minigame", kLoop);
  frames();
  const auto voice = voicesOf("soundtrack.caring_minigame").at(0);
  EXPECT_EQ(voice.start.group, "music");
  EXPECT_TRUE(voice.muted);
  EXPECT_EQ(voice.volume, 0.5);
  EXPECT_TRUE(voice.start.seamlessLoop);
  // Frames are numbered from 0, and the first update after the reset starts the voice.
  EXPECT_EQ(voice.startFrame, 0);
}

TEST_F(SoundManagerTest, TheRecordingSaysWhenEachChangeWasMade) {
  frames(3);
  auto wipe = sfx->play("sound.wipe", {0.4, 0, -1});
  frames(2);
  // Sets the recorder's clock by hand, so that the time of the next event shows this value and not
  // the 5/60 s of the frames stepped.
  recorder->setTime(10.0);
  wipe->pause();
  music->setMuted(true);
  sfx->setMuted(true);

  const auto& events = recorder->events();
  // Muting the music group records nothing, as it has no voice. The third event comes from the sfx
  // group, whose voice is paused but still exists.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].action, Action::Start);
  // Three steps, numbered 0 to 2, ran before the play, so the start falls in step 3. After two
  // more steps the pause is noted at frame 5.
  EXPECT_EQ(events[0].frame, 3);
  EXPECT_NEAR(events[0].time, 3.0 / 60.0, 1e-9);
  EXPECT_EQ(events[0].volume, 0.4);
  EXPECT_EQ(events[1].action, Action::Pause);
  EXPECT_EQ(events[1].frame, 5);
  EXPECT_EQ(events[1].time, 10.0);
  EXPECT_EQ(events[2].action, Action::Level);
  EXPECT_TRUE(events[2].muted);
  EXPECT_EQ(events[2].group, "sfx");
}

TEST_F(SoundManagerTest, ANewBackendTakesOverFromTheOldOne) {
  auto cover = music->play("soundtrack.cover_minigame", kLoop);
  frames();
  auto next = std::make_shared<RecordingBackend>();
  manager().setBackend(next);
  // The change of backend ends the voices on the old one and does not carry them over. The sound
  // object stays valid and can be played again.
  EXPECT_TRUE(recorder->voices().empty());
  EXPECT_FALSE(cover->isPlaying());

  cover->play(kLoop);
  frames();
  EXPECT_TRUE(next->isHeard("soundtrack.cover_minigame"));
}

}  // namespace
