#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../care/CareStageTest.h"
#include "components/comiccomps/ComicPicture.h"
#include "components/ui/GenericUI.h"
#include "levels/LevelCreator.h"
#include "levels/LevelManager.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/IntroComicState.h"

namespace {

// The comic as a care level starts it from the map, with the game's own comic pictures.
class IntroComicTest : public CareStageTest {
 protected:
  void SetUp() override {
    CareStageTest::SetUp();
    manager_ = LevelManager::getInstance();
    manager_->setLevels(LevelCreator().getLevels());
  }

  std::shared_ptr<IntroComicState> start(const char* level) {
    manager_->setLevel(level);
    manager_->startLevel();
    return std::dynamic_pointer_cast<IntroComicState>(manager_->currentLevel()->fsm.current());
  }
  void pressNext() {
    pressOn(*GenericUI::getInstance()->getButton(GenericUI::NEXT_BUTTON));
    // A button reports its press once its little bounce is over.
    wait(0.5);
  }

  std::shared_ptr<LevelManager> manager_;
};

TEST_F(IntroComicTest, PanelsArriveEveryTwoAndAHalfSecondsAndTheFirstTwoClickAndFreeze) {
  const auto comic = start("level.puppy_care");
  ASSERT_TRUE(comic);
  const auto& panels = comic->panels();
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_TRUE(GenericUI::getInstance()->getButton(GenericUI::NEXT_BUTTON)->visible());

  struct Moment {
    double at;
    bool shown[3];
    int clicks;
  };
  // Each panel is fully in 0.5 s after it arrives; a click marks every arrival after the first.
  const Moment moments[] = {
      {0.4, {false, false, false}, 0}, {0.6, {true, false, false}, 0},
      {2.4, {true, false, false}, 0},  {3.1, {true, true, false}, 1},
      {4.9, {true, true, false}, 1},   {5.6, {true, true, true}, 2},
      {9.0, {true, true, true}, 2},
  };
  double now = 0;
  for (const auto& m : moments) {
    wait(m.at - now);
    now = m.at;
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(panels[k]->alpha() == 1, m.shown[k]) << "panel " << k << " at " << m.at;
    EXPECT_EQ(startsOf("sound.snapshot"), m.clicks) << m.at;
  }
}

TEST_F(IntroComicTest, NextWithinTheFirstPanelLeavesAtOnceAndSilencesTheComic) {
  start("level.puppy_care");
  // The puppy's first panel has rain, alive from 0.5 s; the press is reported by 1.5 s.
  wait(0.9);
  EXPECT_TRUE(sound->isHeard("sound.rain"));
  pressNext();
  const auto level = manager_->currentLevel();
  EXPECT_TRUE(std::dynamic_pointer_cast<CareState>(level->fsm.current()));
  wait(8);
  EXPECT_EQ(startsOf("sound.snapshot"), 0);
  EXPECT_EQ(startsOf("sound.comic_cat_meow"), 0);
  for (const char* key : {"sound.rain", "sound.wind", "sound.tremor"})
    EXPECT_FALSE(sound->isHeard(key)) << key;
}

TEST_F(IntroComicTest, SnowBlowsFromTheStartAsOneWindThatEndsWithTheComic) {
  const auto comic = start("level.bear_care");
  ASSERT_TRUE(comic);
  wait(0.1);
  EXPECT_TRUE(sound->isHeard("sound.wind"));
  // Every bear panel snows; the one wind sounds once however many panels blow it.
  int winds = 0;
  for (const auto& voice : sound->voices())
    winds += voice.start.key == "sound.wind" ? 1 : 0;
  EXPECT_EQ(winds, 1);
  for (const auto& panel : comic->panels())
    EXPECT_GT(panel->numChildren(), 0);
  wait(8);
  EXPECT_TRUE(sound->isHeard("sound.wind"));  // panel 2 still snows
  pressNext();
  EXPECT_FALSE(sound->isHeard("sound.wind"));
}

TEST_F(IntroComicTest, EveryCareLevelBuildsItsThreePanelsAndLeavesNothingBehind) {
  for (const char* id : {"level.puppy_care", "level.kitty_care", "level.horsey_care",
                         "level.bunny_care", "level.chipmunk_care", "level.bear_care"}) {
    const auto comic = start(id);
    ASSERT_TRUE(comic) << id;
    EXPECT_EQ(comic->panels().size(), 3u) << id;
    wait(6);
    pressNext();
    EXPECT_TRUE(comic->panels().empty()) << id;
    EXPECT_FALSE(GenericUI::getInstance()->getButton(GenericUI::NEXT_BUTTON)->visible()) << id;
    EXPECT_TRUE(std::dynamic_pointer_cast<CareState>(manager_->currentLevel()->fsm.current()))
        << id;
    manager_->exitCurrentLevel();
  }
}

}  // namespace
