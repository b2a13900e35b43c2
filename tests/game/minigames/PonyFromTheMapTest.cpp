#include <gtest/gtest.h>

#include "levels/minigames/ponyminigame/Hammer.h"
#include "levels/minigames/ponyminigame/HorseshoeItem.h"
#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "levels/minigames/puppyminigame/HorseshoePool.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int PONY_MINIGAME = 5;
constexpr const char* BUTTON = "ui.pony_minigame_button_view";

std::shared_ptr<PonyMinigame> ponyGame() {
  return std::dynamic_pointer_cast<PonyMinigame>(LevelManager::getInstance()->currentLevel());
}

// A player who taps the rightmost unfinished shoe past the line whenever the hammer is free, and
// leaves the cupcakes alone; it plays until a panel shows or the time runs out.
void playToWin(FromTheMap& run, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (run.panelShown(MinigameState::WIN_PANEL) || run.panelShown(MinigameState::LOSE_PANEL))
      return;
    const auto game = ponyGame();
    if (!game || !game->getPool()) return;
    std::shared_ptr<HorseshoeItem> target;
    if (!game->getHammer()->isActive)
      for (const auto& item : game->getPool()->inPlay())
        if (!item->isCupcake && !item->isMaxUpgrade() && item->x() >= PonyMinigame::TAP_LINE + 5 &&
            item->x() < game->getPool()->xLimit - 20 && (!target || item->x() > target->x()))
          target = item;
    if (!target) {
      run.h.frames(1);
      continue;
    }
    const auto p = FromTheMap::centreOf(*target->getHotspot());
    run.h.tap(p.x, p.y);
  }
}

TEST(PonyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u, 11u, 31u}) {
    FromTheMap run(PONY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    playToWin(run, 150);
    run.expectWinThenNext("User won pony minigame", seed);
  }
}

TEST(PonyFromTheMap, LeftAloneItLosesAndReplayStartsAFreshRun) {
  FromTheMap run(PONY_MINIGAME, BUTTON);
  ASSERT_TRUE(run.play());
  ASSERT_TRUE(run.waitForLoss());
  run.expectLossReplayThenNext("User restarted pony minigame", [&] {
    EXPECT_DOUBLE_EQ(ponyGame()->getPool()->speed(), HorseshoePool::START_SPEED) << "a fresh belt";
  });
}

}  // namespace
