#include <gtest/gtest.h>

#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "levels/minigames/puppyminigame/HorseshoePool.h"
#include "minigames/FromTheMap.h"
#include "minigames/MinigameBots.h"

namespace {

constexpr int PONY_MINIGAME = 5;
constexpr const char* BUTTON = "ui.pony_minigame_button_view";

std::shared_ptr<PonyMinigame> ponyGame() {
  return std::dynamic_pointer_cast<PonyMinigame>(LevelManager::getInstance()->currentLevel());
}

TEST(PonyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u, 11u, 31u}) {
    FromTheMap run(PONY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    minigameBots::pony(run.h, 150);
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
