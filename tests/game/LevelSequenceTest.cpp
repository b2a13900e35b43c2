#include <gtest/gtest.h>

#include <fstream>

#include "GameTest.h"
#include "levels/CareLevel.h"
#include "levels/GenericMinigameLevel.h"
#include "levels/LevelCreator.h"
#include "levels/LevelManager.h"
#include "runtime/services/Analytics.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/ExitState.h"
#include "states/levelstates/IntroComicState.h"
#include "states/levelstates/MinigameState.h"

namespace {

struct Report {
  std::string id;
  bool success;
  std::string type;
  friend bool operator==(const Report&, const Report&) = default;
};

class LevelSequenceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rt::Analytics::getInstance().setLogFile(dataFolder() / "analytics.jsonl");
    AppData::getInstance()->measureScreen(1024, 768);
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
  bool currentIs() const {
    return std::dynamic_pointer_cast<S>(manager_->currentLevel()->fsm.current()) != nullptr;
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
  EXPECT_EQ(manager_->currentLevel()->id(), "level.kitty_care");
}

TEST_F(LevelSequenceTest, EveryStartReportsItsEndOnce) {
  manager_->setLevel("level.puppy_care");
  for (int run = 1; run <= 3; ++run) {
    manager_->startLevel();
    EXPECT_TRUE(currentIs<IntroComicState>());
    manager_->currentLevel()->goToNextState();
    EXPECT_TRUE(currentIs<CareState>());
    manager_->currentLevel()->goToNextState();
    EXPECT_TRUE(currentIs<ExitState>());
    // The play screen's exit then finds the exit state, whose exit does nothing.
    manager_->exitCurrentLevel();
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
  EXPECT_EQ(manager_->currentLevel()->type, "failed");
  EXPECT_TRUE(currentIs<CareState>());
  EXPECT_EQ(analyticsCount("User exits kitty caring stage"), 0);
  EXPECT_TRUE(reports_.empty());

  manager_->startLevel();
  EXPECT_EQ(analyticsCount("User exits kitty caring stage"), 1);
  EXPECT_TRUE(currentIs<IntroComicState>());
  manager_->currentLevel()->goToNextState();
  EXPECT_EQ(manager_->currentLevel()->type, "care");
  manager_->currentLevel()->goToNextState();
  EXPECT_EQ(reports_, (std::vector<Report>{{"level.kitty_care", true, "care"}}));
}

}  // namespace
