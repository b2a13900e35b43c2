/*
 * Plays levels through the level manager and checks the order of states, the completion reports
 * and the analytics lines, both when a level runs to its end and when it is left early. The
 * fixture builds the full list of levels on a headless stage and collects each report the manager
 * sends. A test picks a level with setLevel, starts it, then moves it on with goToNextState or
 * breaks it off with exitCurrentLevel. The last tests cover pausing by device events and what a
 * level must clean up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "GameStageTest.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "levels/CareLevel.h"
#include "levels/GenericMinigameLevel.h"
#include "levels/LevelCreator.h"
#include "levels/LevelManager.h"
#include "mobile/ui/UIFactory.h"
#include "mobile/ui/windows/SettingsWindow.h"
#include "runtime/services/Analytics.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/ExitState.h"
#include "states/levelstates/IntroComicState.h"
#include "states/levelstates/MinigameState.h"

namespace {

// One completion report as the manager sends it. The defaulted comparison lets tests compare whole
// lists, which also catches extra reports.
struct Report {
  std::string id;
  bool success;
  std::string type;
  friend bool operator==(const Report&, const Report&) = default;
};

class LevelSequenceTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    rt::Analytics::getInstance().setLogFile(dataFolder() / "analytics.jsonl");
    // The stage comes before the levels are created, because the screen measured here decides the
    // pets' positions; the 243 expected for the bear is the value for 1024 by 768.
    startStage(1024, 768);
    manager_ = LevelManager::getInstance();
    manager_->setLevels(LevelCreator().getLevels());
    manager_->levelCompleted.add([this](std::string id, bool success, std::string type) {
      reports_.push_back({id, success, type});
    });
  }

  int analyticsCount(const std::string& text) const {
    std::ifstream in(dataFolder() / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += line.find("\"" + text + "\"") != std::string::npos;
    return n;
  }
  template <class S>
  std::shared_ptr<S> current() const {
    // The cast gives null when the level is in a state of another type, which currentIs relies on.
    // A level must have been set before, since the current level is dereferenced.
    return std::dynamic_pointer_cast<S>(manager_->currentLevel()->fsm.current());
  }
  template <class S>
  bool currentIs() const {
    return current<S>() != nullptr;
  }

  std::shared_ptr<LevelManager> manager_;
  std::vector<Report> reports_;
};

TEST_F(LevelSequenceTest, ElevenLevelsInPlayOrder) {
  struct Row {
    const char* id;
    const char* className;
    int careID;
  };
  const Row expected[] = {
      {"level.puppy_care", "CareLevel", 0},    {"level.puppy_minigame", "PuppyMinigame", -1},
      {"level.kitty_care", "CareLevel", 1},    {"level.kitty_minigame", "KittyMinigame", -1},
      {"level.horsey_care", "CareLevel", 2},   {"level.horsey_minigame", "PonyMinigame", -1},
      {"level.bunny_care", "CareLevel", 3},    {"level.bunny_minigame", "BunnyMinigame", -1},
      {"level.chipmunk_care", "CareLevel", 4}, {"level.chipmunk_minigame", "ChipmunkMinigame", -1},
      {"level.bear_care", "CareLevel", 5},
  };
  const auto& levels = manager_->levels();
  ASSERT_EQ(levels.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    const auto& level = levels[static_cast<std::size_t>(i)];
    EXPECT_EQ(level->id(), expected[i].id);
    EXPECT_STREQ(level->className(), expected[i].className);
    if (const auto care = std::dynamic_pointer_cast<CareLevel>(level)) {
      // The nid is the place in the whole list, while careID counts the care levels alone: the
      // kitty's care level has nid 2 and careID 1. The -1 in the minigame rows is only a filler
      // and is not compared.
      EXPECT_EQ(care->nid, i);
      EXPECT_EQ(care->careID, expected[i].careID);
      EXPECT_EQ(care->type, "care");
    } else {
      const auto minigame = std::dynamic_pointer_cast<GenericMinigameLevel>(level);
      ASSERT_NE(minigame, nullptr) << expected[i].id;
      EXPECT_EQ(minigame->nid, i);
      EXPECT_EQ(minigame->type, "minigame");
    }
  }
  const auto bear = std::dynamic_pointer_cast<CareLevel>(levels[10]);
  EXPECT_EQ(bear->characterView(), "character.bear_character_view");
  EXPECT_EQ(bear->characterX(), 243);
}

TEST_F(LevelSequenceTest, UnknownIdKeepsTheCurrentLevel) {
  manager_->setLevel("level.kitty_care");
  manager_->setLevel("levelsEnum.no_level");
  // A lookup that fails must leave the earlier choice in place and not clear it.
  EXPECT_EQ(manager_->currentLevel()->id(), "level.kitty_care");
}

TEST_F(LevelSequenceTest, EveryStartReportsItsEndOnce) {
  manager_->setLevel("level.puppy_care");
  // The same level object is started three times, so each start must bring it from the exit state
  // back to the comic.
  for (int run = 1; run <= 3; ++run) {
    manager_->startLevel();
    EXPECT_TRUE(currentIs<IntroComicState>());
    manager_->currentLevel()->goToNextState();
    EXPECT_TRUE(currentIs<CareState>());
    manager_->currentLevel()->goToNextState();
    EXPECT_TRUE(currentIs<ExitState>());
    // The play screen's exit then finds the exit state, whose exit does nothing.
    manager_->exitCurrentLevel();
    // The count must equal the number of runs: the exit call after the level has ended adds no
    // second report.
    ASSERT_EQ(reports_.size(), static_cast<std::size_t>(run));
    EXPECT_EQ(reports_.back(), (Report{"level.puppy_care", true, "care"}));
  }
  EXPECT_EQ(analyticsCount("User exits puppy caring stage"), 3);
}

TEST_F(LevelSequenceTest, CareLevelLeftEarlySendsItsExitAtTheNextStart) {
  manager_->setLevel("level.kitty_care");
  manager_->startLevel();
  manager_->currentLevel()->goToNextState();
  manager_->exitCurrentLevel();
  // Leaving early only marks the level as failed. The state machine stays in the care state, so
  // that state's exit, which logs the event, has not run yet.
  EXPECT_EQ(manager_->currentLevel()->type, "failed");
  EXPECT_TRUE(currentIs<CareState>());
  EXPECT_EQ(analyticsCount("User exits kitty caring stage"), 0);
  EXPECT_TRUE(reports_.empty());

  // Starting again moves the machine out of the care state it was left in, and only then is the
  // exit logged. No completion is reported for the run that was broken off.
  manager_->startLevel();
  EXPECT_EQ(analyticsCount("User exits kitty caring stage"), 1);
  EXPECT_TRUE(currentIs<IntroComicState>());
  manager_->currentLevel()->goToNextState();
  // The "failed" mark must be gone once the care state is entered again, or the report below would
  // carry it as its type.
  EXPECT_EQ(manager_->currentLevel()->type, "care");
  manager_->currentLevel()->goToNextState();
  EXPECT_EQ(reports_, (std::vector<Report>{{"level.kitty_care", true, "care"}}));
}

TEST_F(LevelSequenceTest, MinigameLeftEarlyLogsItsExitAgainAtTheNextStart) {
  manager_->setLevel("level.horsey_minigame");
  manager_->startLevel();
  EXPECT_TRUE(currentIs<MinigameState>());
  manager_->exitCurrentLevel();
  // Unlike a care level, a minigame logs its exit at once, yet it also stays in its state.
  EXPECT_EQ(analyticsCount("User exits pony minigame"), 1);
  EXPECT_TRUE(currentIs<MinigameState>());

  manager_->startLevel();
  // The new start leaves the old minigame state and logs the exit a second time, so one early exit
  // accounts for two lines.
  EXPECT_EQ(analyticsCount("User exits pony minigame"), 2);
  manager_->currentLevel()->goToNextState();
  // The game was never won, so moving on reports success as false. The list holds one entry, so
  // the early exit sent no report.
  EXPECT_EQ(reports_, (std::vector<Report>{{"level.horsey_minigame", false, "minigame"}}));
}

TEST_F(LevelSequenceTest, PausedMinigameIgnoresFurtherDeviceEvents) {
  manager_->setLevel("level.bunny_minigame");
  manager_->startLevel();
  const auto minigame = std::dynamic_pointer_cast<GenericMinigameLevel>(manager_->currentLevel());
  manager_->deactivate();
  EXPECT_TRUE(minigame->isInternallyPaused);
  // One call of 60 frames gives the window time to finish opening; the position stored below is
  // only useful once it has come to rest.
  host->runFrames(60);
  const auto window = UIFactory::getSettingsView();
  ASSERT_EQ(window->parent(), layer(Displayer::POPUP_LAYER).get());
  ASSERT_EQ(window->scaleX(), 1) << "the settings window the pause opened has settled";
  const rt::Point settled{window->x(), window->y()};

  manager_->activate();
  EXPECT_TRUE(minigame->isInternallyPaused) << "the window, not the device, resumes the game";
  manager_->deactivate();
  // Checked without running another frame: a window that was opened again would just be starting
  // its animation and would differ in scale or position.
  EXPECT_EQ(window->scaleX(), 1) << "a second pause opens no second window";
  EXPECT_EQ((rt::Point{window->x(), window->y()}), settled);
  EXPECT_TRUE(minigame->isInternallyPaused);
}

TEST_F(LevelSequenceTest, LeavingALevelLeavesNoListenerNoHandAndNoButtonBehind) {
  struct Case {
    const char* id;
    bool early;
  };
  // Each level is first left early and then run to its end, so the second case also shows that a
  // start after an early exit leaves nothing extra behind.
  const Case cases[] = {{"level.puppy_care", true},
                        {"level.puppy_care", false},
                        {"level.kitty_minigame", true},
                        {"level.kitty_minigame", false}};
  const auto ui = GenericUI::getInstance();
  const auto settings = ui->getButton(GenericUI::SETTINGS_BUTTON);
  const auto thumbs = ui->getButton(GenericUI::THUMBS_BUTTON);
  const char* keys[] = {
      GenericUI::PLAY_BUTTON,        GenericUI::NEXT_BUTTON,     GenericUI::CHECK_BUTTON,
      GenericUI::REPLAY_BUTTON,      GenericUI::GALLERY_BUTTON,  GenericUI::CREDITS_BUTTON,
      GenericUI::FOR_PARENTS_BUTTON, GenericUI::SETTINGS_BUTTON, GenericUI::MORE_GAMES_BUTTON,
      GenericUI::THUMBS_BUTTON,      GenericUI::RATE_APP_BUTTON, GenericUI::CAMERA_ROLL_BUTTON};
  for (const auto& c : cases) {
    const std::string label = std::string(c.id) + (c.early ? " left early" : " ended");
    manager_->setLevel(c.id);
    manager_->startLevel();
    std::shared_ptr<Tutorial> hand;
    // Set for care levels only; minigames have no comic state, so for them the checks on the hand
    // and on this listener are skipped.
    std::optional<rt::ListenerId> waiting;
    if (currentIs<IntroComicState>()) {
      manager_->currentLevel()->goToNextState();
      hand = current<CareState>()->getTutorial();
      hand->pointToShelf(300, 400);
      // Leaves a listener on the hand on purpose: the level must remove it when it ends, as the
      // count of 0 below demands.
      hand->tutorialNeeded.add([] {});
      // The care stage takes off its own listeners only: the next button is shared.
      waiting = ui->nextBtnPressed->add([] {});
    }
    EXPECT_TRUE(settings->visible()) << label;
    EXPECT_TRUE(thumbs->visible()) << label;

    // The two ways out take different paths, through the early exit or through the next state, and
    // must clean up alike.
    if (c.early)
      manager_->exitCurrentLevel();
    else
      manager_->currentLevel()->goToNextState();

    if (waiting) {
      EXPECT_TRUE(ui->nextBtnPressed->has(*waiting)) << label;
      // The one listener left is the test's own. A higher count would mean that the care stage
      // left one of its own behind.
      EXPECT_EQ(ui->nextBtnPressed->numListeners(), 1u) << label;
      // The buttons are shared by all cases, so the test's listener must go before the next case
      // counts again.
      ui->nextBtnPressed->remove(*waiting);
    }
    // These counts must be the same after each case; a level that forgot to take off a listener
    // would make them grow from case to case.
    EXPECT_EQ(settings->pressed.numListeners(), 1u) << label << ": only the window's opener";
    EXPECT_EQ(thumbs->pressed.numListeners(), 1u) << label << ": only the more-apps page";
    EXPECT_EQ(GenericUI::resumed->numListeners(), 0u) << label;
    for (const char* key : keys)
      EXPECT_FALSE(ui->getButton(key)->visible()) << label << ": " << key;
    if (hand) {
      EXPECT_FALSE(hand->isShowing) << label;
      EXPECT_EQ(hand->getPointer()->parent(), nullptr) << label;
      EXPECT_EQ(hand->tutorialNeeded.numListeners(), 0u) << label;
    }
  }
}

}  // namespace
