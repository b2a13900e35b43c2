/*
 * Runs the game through GameHarness from launch to the cover screen and checks what exists at each
 * stage: before the first frame, at the first resize, around the end of the splash, and on a
 * second launch over the same data. Time moves when a test calls frames() or wait(), so the state
 * between two such calls can be checked exactly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "harness/GameHarness.h"
#include "runtime/sound/SoundManager.h"

namespace {

using Kinds = std::vector<std::string>;

// Asks whether the cover's track is registered, not whether it is playing.
bool musicHasCover() {
  return rt::SoundManager::getInstance().group("music")->hasSound("soundtrack.cover_minigame");
}

TEST(StartUp, BeforeTheFirstFrameTheRecordAnalyticsAndSplashAreUpAndNothingElse) {
  GameHarness h;
  h.start();
  EXPECT_EQ(h.savedRecord().getBool("firstGame_1"), true);
  // The whole list is compared, so an additional or reordered analytics entry fails too.
  EXPECT_EQ(h.analyticsKinds(), (Kinds{"session-start", "event"}));
  EXPECT_EQ(h.analyticsEvents(), (Kinds{"User starts game"}));
  const auto splash = h.findByArtKey("PreloaderGraphics");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(GameHarness::shown(*splash));
  EXPECT_EQ(h.find("Displayer"), nullptr) << "the game object waits for the splash to end";
  EXPECT_FALSE(musicHasCover()) << "sounds are registered at the end of the splash";
  EXPECT_EQ(AppData::NEW_WIDTH, 0) << "the screen is measured at the first resize notice";
}

TEST(StartUp, TheFirstResizeMeasuresTheScreenOnceAndFitsTheSplash) {
  GameHarness::Options wide;
  wide.width = 1366;
  GameHarness h(wide);
  h.start();
  // The first frame delivers the resize notice; until then NEW_WIDTH is 0, as the test above
  // shows.
  h.frames(1);
  EXPECT_NEAR(AppData::NEW_WIDTH, 1366, 0.01);
  const auto bounds = h.findByArtKey("PreloaderGraphics")->getBounds(nullptr);
  EXPECT_NEAR(bounds.height, 768, 2);
  EXPECT_NEAR(bounds.x + bounds.width / 2, 683, 2) << "centred on the longer side";

  // 800 by 600 has another aspect ratio, so a second measurement would show as a changed width.
  h.host().loop().queueResize(800, 600);
  h.frames(1);
  EXPECT_NEAR(AppData::NEW_WIDTH, 1366, 0.01) << "a later notice changes no geometry";
}

TEST(StartUp, TheSplashShowsThreeSecondsThenTheCoverWithItsMusic) {
  GameHarness h;
  h.start();
  // 2.9 s and then 0.15 s more put the two looks just before and just after the three-second mark.
  h.wait(2.9);
  EXPECT_NE(h.findByArtKey("PreloaderGraphics"), nullptr);
  EXPECT_EQ(h.game()->currentState(), nullptr);
  h.wait(0.15);
  EXPECT_EQ(h.findByArtKey("PreloaderGraphics"), nullptr);
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE));
  EXPECT_NE(h.findByArtKey("CoverBackground"), nullptr);
  EXPECT_NE(h.findByArtKey("ui.title_view"), nullptr);
  h.frames(1);
  EXPECT_EQ(h.soundsStarted(), (Kinds{"soundtrack.cover_minigame"}));
  EXPECT_TRUE(h.isHeard("soundtrack.cover_minigame"));
  EXPECT_EQ(h.analyticsEvents(), (Kinds{"User starts game", "User entered cover screen"}));
}

TEST(StartUp, ALaterRunKeepsTheFirstStartFlagAndLogsItsOwnStart) {
  // The process id keeps test runs going on at once out of each other's folder, and clearing it
  // first keeps old log entries out of the count.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("mossmend-startup-second-run-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  GameHarness::Options sameFolder;
  sameFolder.dataFolder = folder;
  {
    // The inner scope ends this game before the second one opens the same folder.
    GameHarness first(sameFolder);
    first.startToCover();
  }
  GameHarness second(sameFolder);
  second.start();
  EXPECT_EQ(second.savedRecord().getBool("firstGame_1"), true);
  // One from each run: the log is carried on, not started afresh.
  EXPECT_EQ(second.analyticsCount("User starts game"), 2);
  std::filesystem::remove_all(folder);
}

}  // namespace
