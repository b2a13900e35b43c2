/*
 * Drives the whole game through its harness and checks the moves between cover, map, gallery and
 * play, along with what they leave behind: layers, music, analytics, saved data and level reports.
 * The fixture starts the game to the cover and then listens for completed levels, so a test can
 * compare the collected reports with the ones it expects. Levels are started by id through the
 * game object and advanced by stepping their state machine, without playing them. A level remains
 * current after its screen is left, and several tests inspect it there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "components/display/Displayer.h"
#include "harness/GameHarness.h"
#include "levels/GenericMinigameLevel.h"
#include "levels/LevelManager.h"
#include "mobile/ui/UIFactory.h"
#include "mobile/ui/windows/SettingsWindow.h"
#include "states/gamestates/GalleryState.h"
#include "states/levelstates/ExitState.h"
#include "states/levelstates/MinigameState.h"

namespace {

// The defaulted comparison covers the three fields, so whole vectors of reports can be compared at
// once.
struct Report {
  std::string id;
  bool success;
  std::string type;
  friend bool operator==(const Report&, const Report&) = default;
};

class ScreenMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    h.startToCover();
    // The listener holds its own shared pointer to the vector. Members are destroyed in reverse
    // order, so reports goes before h, and a report during the game's teardown would still find a
    // live vector.
    LevelManager::getInstance()->levelCompleted.add(
        reports, [r = reports](std::string id, bool success, std::string type) {
          r->push_back({id, success, type});
        });
  }

  // What the map does once the helicopter has landed at the chosen level.
  void play(const std::string& levelId) {
    // The level is chosen before the screen changes, so that the play screen opens on this one.
    h.game()->setLevel(levelId);
    h.game()->changeState(MossmendGame::PLAY_STATE);
  }
  std::shared_ptr<GenericLevel> current() const {
    return LevelManager::getInstance()->currentLevel();
  }

  GameHarness h;
  std::shared_ptr<std::vector<Report>> reports = std::make_shared<std::vector<Report>>();
};

TEST_F(ScreenMachine, ScreensChangeById) {
  // The gallery comes twice, which gives the counts of 2 and 1 below. The cover comes just before
  // the last gallery, so a backdrop it left behind would show up in the search.
  const char* ids[] = {MossmendGame::LEVEL_SELECT_STATE, MossmendGame::GALLERY_STATE,
                       MossmendGame::START_STATE, MossmendGame::GALLERY_STATE};
  for (const char* id : ids) {
    h.game()->changeState(id);
    EXPECT_TRUE(h.onScreen(id)) << id;
  }
  EXPECT_NE(h.findByArtKey("GalleryBackgroundView"), nullptr);
  EXPECT_EQ(h.findByArtKey("CoverBackground"), nullptr) << "leaving a screen clears its layers";
  EXPECT_EQ(h.analyticsCount("User entered gallery screen"), 2);
  EXPECT_EQ(h.analyticsCount("User entered map screen"), 1);
}

TEST_F(ScreenMachine, TheCoverMusicRunsOnUnbrokenAcrossCoverMapAndGallery) {
  for (const char* id : {MossmendGame::LEVEL_SELECT_STATE, MossmendGame::START_STATE,
                         MossmendGame::GALLERY_STATE, MossmendGame::LEVEL_SELECT_STATE}) {
    h.game()->changeState(id);
    h.frames(1);
  }
  const auto started = h.soundsStarted();
  EXPECT_EQ(std::count(started.begin(), started.end(), "soundtrack.cover_minigame"), 1)
      << "the map's helicopter sounds too, but the music starts once";
}

TEST_F(ScreenMachine, AnEndedLevelReportsOnceAndLeadsToTheMap) {
  // careFlag is expected for the won care level but not for a won minigame.
  struct Case {
    const char* id;
    bool won;
    Report expected;
    bool careFlag;
  };
  const Case cases[] = {
      {"level.kitty_minigame", true, {"level.kitty_minigame", true, "minigame"}, false},
      {"level.kitty_minigame", false, {"level.kitty_minigame", false, "minigame"}, false},
      {"level.puppy_care", true, {"level.puppy_care", true, "care"}, true},
  };
  for (const auto& c : cases) {
    // The rows share one running game, so the reports and the flag of the row before are cleared
    // first.
    reports->clear();
    h.game()->justCompletedCareLevel = false;
    play(c.id);
    ASSERT_TRUE(h.onScreen(MossmendGame::PLAY_STATE)) << c.id;
    // The outcome is written for a loss too, so that the second kitty row does not depend on what
    // the first one set. A level of another type skips this step.
    if (const auto minigame = std::dynamic_pointer_cast<GenericMinigameLevel>(current()))
      minigame->gameComplete = c.won;
    // Steps until the exit state is current, however many states the level has. Reaching it sends
    // the report and brings up the map, which the checks below expect without another frame being
    // run.
    while (!std::dynamic_pointer_cast<ExitState>(current()->fsm.current()))
      current()->goToNextState();
    EXPECT_EQ(*reports, (std::vector<Report>{c.expected})) << c.id;
    EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE)) << c.id;
    EXPECT_EQ(h.game()->justCompletedCareLevel, c.careFlag) << c.id;
    h.wait(1);
    EXPECT_EQ(reports->size(), 1u) << "the play screen's exit does not end the level again";
  }
}

TEST_F(ScreenMachine, TheSettingsExitLeadsFromPlayToTheMapAndFromMapOrGalleryToTheCover) {
  struct Case {
    const char* from;
    const char* to;
  };
  // The play row stays last: the checks after the loop look at the level it leaves behind.
  const Case cases[] = {{MossmendGame::START_STATE, MossmendGame::START_STATE},
                        {MossmendGame::LEVEL_SELECT_STATE, MossmendGame::START_STATE},
                        {MossmendGame::GALLERY_STATE, MossmendGame::START_STATE},
                        {MossmendGame::PLAY_STATE, MossmendGame::LEVEL_SELECT_STATE}};
  for (const auto& c : cases) {
    if (std::string(c.from) == MossmendGame::PLAY_STATE)
      play("level.horsey_minigame");
    else
      h.game()->changeState(c.from);
    h.game()->onExitClicked();
    EXPECT_TRUE(h.onScreen(c.to)) << c.from;
  }
  EXPECT_TRUE(reports->empty()) << "an early exit reports nothing";
  ASSERT_NE(current(), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MinigameState>(current()->fsm.current()), nullptr)
      << "the level keeps its working state, to be exited at its next start";
}

TEST_F(ScreenMachine, ALevelExitedEarlyReportsOnceWhenPlayedToItsEnd) {
  play("level.bunny_minigame");
  h.game()->onExitClicked();
  play("level.bunny_minigame");
  // One step from the working state ends the level. Nothing has marked it as complete, so the
  // report says false.
  current()->goToNextState();
  EXPECT_EQ(*reports, (std::vector<Report>{{"level.bunny_minigame", false, "minigame"}}));
  EXPECT_EQ(h.analyticsCount("User exits bunny minigame"), 3)
      << "the early exit, its repeat at the next start, and the normal leave";
}

TEST_F(ScreenMachine, TheGalleryGoesBackWhereItCameFromAndEndsTheHintItWasShownFor) {
  // The cast gives access to the gallery's own changeState, which takes no id and goes back to the
  // screen the gallery was entered from.
  const auto gallery = [&] {
    return std::dynamic_pointer_cast<GalleryState>(
        h.game()->stateById(MossmendGame::GALLERY_STATE));
  };
  h.game()->changeState(MossmendGame::GALLERY_STATE);
  gallery()->changeState();
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE));
  // -1 stands for a hint that was not shown, and a visit leaves it so. 0, set below, stands for a
  // hint still waiting for its visit, and entering the gallery turns it into 1.
  EXPECT_EQ(AppData::galleryVisited(), -1);
  EXPECT_TRUE(h.game()->galleryTutEnabled) << "never hinted: the gallery leaves the hint alone";

  h.game()->changeState(MossmendGame::LEVEL_SELECT_STATE);
  AppData::setGalleryVisited(0);
  h.game()->changeState(MossmendGame::GALLERY_STATE);
  // Read from the saved record before the gallery is left, so the entry itself must have stored
  // the value.
  EXPECT_EQ(h.savedRecord().getInt("galleryVisited"), 1);
  EXPECT_FALSE(h.game()->galleryTutEnabled);
  gallery()->changeState();
  EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
}

TEST_F(ScreenMachine, DeviceEventsPauseTheLevelBeingPlayed) {
  play("level.chipmunk_minigame");
  const auto minigame = std::dynamic_pointer_cast<GenericMinigameLevel>(current());
  ASSERT_NE(minigame, nullptr);
  const auto window = UIFactory::getSettingsView();
  const auto popups = Displayer::getInstance()->getLayer(Displayer::POPUP_LAYER);
  h.deactivate();
  EXPECT_TRUE(minigame->isInternallyPaused);
  EXPECT_EQ(window->parent(), popups.get()) << "the pause opens the settings window";
  h.activate();
  h.wait(1);
  EXPECT_TRUE(minigame->isInternallyPaused) << "a paused minigame waits for its settings window";

  // Looks for the close button two levels below the settings window, which leaves out close
  // buttons of other windows. The parent is tested before its own parent is asked for.
  const auto close = h.findAll([&](const rt::DisplayObject& o) {
    return o.className() == std::string("CloseBtn") && o.parent() &&
           o.parent()->parent() == window.get();
  });
  // Must stop the test on a mismatch, as front() on an empty result is undefined.
  ASSERT_EQ(close.size(), 1u);
  const auto b = close.front()->getBounds(nullptr);
  h.tap(b.x + b.width / 2, b.y + b.height / 2);
  h.wait(1);
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_FALSE(minigame->isInternallyPaused) << "closing the window resumes the game";
}

}  // namespace
