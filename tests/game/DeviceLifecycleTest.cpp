/*
 * Runs the whole game in a harness and checks what going away and coming back does to the time
 * scale, the two sound groups, the frame tick and the analytics log. Each test builds its own
 * harness, brings it to the splash or the cover, then sends device events with virtual waits
 * between them. Ticks are seen through a recorder that counts from the moment it is added, so
 * where a test adds it decides which frames it covers.
 */
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "mobile/ui/buttons/SfxBtn.h"
#include "mobile/ui/buttons/SoundBtn.h"
#include "runtime/anim/Clock.h"
#include "runtime/sound/SoundManager.h"

namespace {

// The pointer is dereferenced unchecked, so the name must be that of an existing group; the tests
// ask after the harness has started.
rt::SoundGroup& group(const char* name) {
  return *rt::SoundManager::getInstance().group(name);
}

// The frame times the game's tick hands out from now on.
std::shared_ptr<std::vector<double>> recordTicks(GameHarness& h) {
  // The callback shares ownership of the list, so the list stays valid for as long as either the
  // ticker or the test still holds it.
  auto ticks = std::make_shared<std::vector<double>>();
  h.main()->getTicker()->add(ticks, [ticks](double dt) { ticks->push_back(dt); });
  return ticks;
}

TEST(DeviceLifecycle, DuringTheSplashEverythingFreezesAndThawsWhileTheSplashKeepsTime) {
  GameHarness h;
  h.start();
  h.wait(1);
  h.deactivate();
  EXPECT_EQ(rt::anim::timeScale(), 0);
  EXPECT_TRUE(group("music").muted());
  EXPECT_TRUE(group("sfx").muted());
  EXPECT_EQ(h.analyticsEvents().back(), "User exits game");
  EXPECT_EQ(h.analyticsKinds().back(), "session-end");
  h.wait(1);
  h.activate();
  EXPECT_EQ(rt::anim::timeScale(), 1);
  EXPECT_FALSE(group("music").muted());
  EXPECT_FALSE(group("sfx").muted());
  EXPECT_EQ(h.analyticsEvents(),
            (std::vector<std::string>{"User starts game", "User exits game", "User starts game"}));
  const auto kinds = h.analyticsKinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "session-start"), 1)
      << "activation starts no new session";
  // The waits add up to 1 + 1 + 1.1 = 3.1 seconds. If the second spent away did not count, the
  // splash would have run for 2.1 only.
  h.wait(1.1);
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE)) << "the splash timer ignores the time scale";
}

TEST(DeviceLifecycle, TheSplashEndingWhileAwayStartsTheCoverSilentlyAndTicksOncePerFrame) {
  GameHarness h;
  h.start();
  h.wait(1);
  h.deactivate();
  h.wait(2.5);
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE));
  EXPECT_FALSE(h.isHeard("soundtrack.cover_minigame")) << "nothing sounds while away";
  h.activate();
  const auto ticks = recordTicks(h);
  h.frames(3);
  // A tick hooked up twice, once by the cover starting while away and once by the activation,
  // would give six entries for these three frames.
  EXPECT_EQ(ticks->size(), 3u);
  EXPECT_TRUE(h.isHeard("soundtrack.cover_minigame"));
}

TEST(DeviceLifecycle, EachGroupGetsBackTheMuteStateItHadAndTheTickCountsFromTheActivation) {
  struct Case {
    bool musicMuted, sfxMuted;
  };
  for (const Case c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    GameHarness h;
    h.startToCover();
    // As the settings switches leave them: the cover's settings button restores the switches'
    // states after the game's own restore.
    group("music").setMuted(c.musicMuted);
    group("sfx").setMuted(c.sfxMuted);
    SoundBtn::_isMusicOn = !c.musicMuted;
    SfxBtn::_isSfxOn = !c.sfxMuted;
    const auto ticks = recordTicks(h);
    h.deactivate();
    EXPECT_TRUE(group("music").muted() && group("sfx").muted());
    h.wait(5);
    EXPECT_TRUE(ticks->empty()) << "the tick stops while away";
    h.activate();
    EXPECT_EQ(group("music").muted(), c.musicMuted);
    EXPECT_EQ(group("sfx").muted(), c.sfxMuted);
    // Asserted, not just expected, because front() below needs an element.
    ASSERT_EQ(ticks->size(), 1u) << "the activation's own frame ticks";
    EXPECT_LE(ticks->front(), rt::StageHost::kFrameSeconds + 0.001)
        << "the first tick carries the time since the activation, not the time away";
    // These flags belong to the classes and outlive the harness, so they are set back for the next
    // case and for later tests.
    SoundBtn::_isMusicOn = SfxBtn::_isSfxOn = true;
  }
}

TEST(DeviceLifecycle, RepeatedDeviceEventsKeepThePlayersMuteStates) {
  GameHarness h;
  h.startToCover();
  group("music").setMuted(true);
  h.activate();
  EXPECT_EQ(h.analyticsCount("User starts game"), 1) << "an activation while active is no event";
  h.deactivate();
  // Both groups are already muted here. If this second call saved their states again, sfx would be
  // saved as muted and the last check would fail.
  h.deactivate();
  EXPECT_EQ(h.analyticsCount("User exits game"), 1);
  h.activate();
  EXPECT_TRUE(group("music").muted());
  EXPECT_FALSE(group("sfx").muted());
}

TEST(DeviceLifecycle, AFrameThatTakesTwoSecondsIsReportedWhole) {
  GameHarness h;
  h.startToCover();
  const auto ticks = recordTicks(h);
  // The two seconds must arrive as one tick of 2.0, neither capped nor cut into steps of a normal
  // frame's length.
  h.longFrame(2.0);
  ASSERT_EQ(ticks->size(), 1u);
  EXPECT_DOUBLE_EQ(ticks->front(), 2.0);
}

TEST(DeviceLifecycle, MutingOneGroupLeavesTheOtherHeard) {
  GameHarness h;
  h.startToCover();
  group("sfx").setMuted(true);
  EXPECT_TRUE(h.isHeard("soundtrack.cover_minigame"));
  group("sfx").setMuted(false);
  group("music").setMuted(true);
  group("sfx").play("sound.boing");
  h.frames(1);
  EXPECT_FALSE(h.isHeard("soundtrack.cover_minigame"));
  EXPECT_TRUE(group("music").isPlaying("soundtrack.cover_minigame")) << "muted goes on silently";
  EXPECT_TRUE(h.isHeard("sound.boing"));
}

}  // namespace
