#include <gtest/gtest.h>

#include "levels/minigames/puppyminigame/FoodPool.h"
#include "levels/minigames/puppyminigame/Puppy.h"
#include "levels/minigames/puppyminigame/PuppyMinigame.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int PUPPY_MINIGAME = 1;
constexpr const char* BUTTON = "ui.puppy_minigame_button_view";

std::shared_ptr<PuppyMinigame> puppyGame() {
  return std::dynamic_pointer_cast<PuppyMinigame>(LevelManager::getInstance()->currentLevel());
}

// A player who carries the lowest good piece of food to the puppy, one at a time, touching
// nothing rotten; it plays until a panel shows or the time runs out.
void playToWin(FromTheMap& run, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); frame += 3) {
    if (run.panelShown(MinigameState::WIN_PANEL) || run.panelShown(MinigameState::LOSE_PANEL))
      return;
    const auto game = puppyGame();
    if (!game || !game->getPool()) return;
    std::shared_ptr<FoodItem> lowest;
    for (const auto& item : game->getPool()->inPlay())
      if (!item->isRotten && !item->isBeingDestroyed && item->y() > 60 &&
          (!lowest || item->y() > lowest->y()))
        lowest = item;
    if (!lowest) {
      run.h.frames(3);
      continue;
    }
    const auto from = FromTheMap::centreOf(*lowest->getHotspot());
    const auto to = FromTheMap::centreOf(*game->getPuppy()->getHotspot());
    run.h.press(from.x, from.y);
    run.h.move(to.x, to.y);
    run.h.frames(2);
    run.h.release(to.x, to.y);
    run.h.frames(1);
  }
}

TEST(PuppyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {1u, 7u, 23u}) {
    FromTheMap run(PUPPY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    playToWin(run, 150);
    EXPECT_TRUE(run.panelShown(MinigameState::WIN_PANEL)) << "seed " << seed;
    run.h.wait(2);
    EXPECT_TRUE(run.buttonShown(GenericUI::NEXT_BUTTON)) << "seed " << seed;
    EXPECT_FALSE(run.buttonShown(GenericUI::REPLAY_BUTTON)) << "seed " << seed;
    run.press(GenericUI::NEXT_BUTTON);
    run.h.wait(1);
    EXPECT_TRUE(run.nextLevelReachable()) << "seed " << seed;
    EXPECT_EQ(run.h.analyticsCount("User won puppy minigame"), 1) << "seed " << seed;
  }
}

TEST(PuppyFromTheMap, LeftAloneItLosesAndReplayStartsAFreshRun) {
  FromTheMap run(PUPPY_MINIGAME, BUTTON);
  ASSERT_TRUE(run.play());
  for (int second = 0; second < 120 && !run.panelShown(MinigameState::LOSE_PANEL); ++second)
    run.h.wait(1);
  ASSERT_TRUE(run.panelShown(MinigameState::LOSE_PANEL));
  run.h.wait(2);
  EXPECT_TRUE(run.buttonShown(GenericUI::NEXT_BUTTON));
  EXPECT_TRUE(run.buttonShown(GenericUI::REPLAY_BUTTON));

  run.press(GenericUI::REPLAY_BUTTON);
  EXPECT_FALSE(run.panelShown(MinigameState::LOSE_PANEL));
  EXPECT_EQ(run.h.analyticsCount("User restarted puppy minigame"), 1);
  EXPECT_EQ(run.h.analyticsCount("User entered puppy minigame"), 2);
  EXPECT_TRUE(puppyGame()->getPool()->inPlay().empty()) << "a fresh scene";

  for (int second = 0; second < 120 && !run.panelShown(MinigameState::LOSE_PANEL); ++second)
    run.h.wait(1);
  run.h.wait(2);
  run.press(GenericUI::NEXT_BUTTON);
  run.h.wait(1);
  EXPECT_TRUE(run.h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
  EXPECT_FALSE(run.completedNow()) << "a lost run completes nothing";
}

}  // namespace
