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
    run.expectWinThenNext("User won puppy minigame", seed);
  }
}

TEST(PuppyFromTheMap, LeftAloneItLosesAndReplayStartsAFreshRun) {
  FromTheMap run(PUPPY_MINIGAME, BUTTON);
  ASSERT_TRUE(run.play());
  ASSERT_TRUE(run.waitForLoss());
  run.expectLossReplayThenNext("User restarted puppy minigame", [&] {
    EXPECT_EQ(run.h.analyticsCount("User entered puppy minigame"), 2);
    EXPECT_TRUE(puppyGame()->getPool()->inPlay().empty()) << "a fresh scene";
  });
}

}  // namespace
