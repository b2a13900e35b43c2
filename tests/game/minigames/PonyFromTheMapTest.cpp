/*
 * Enters the pony minigame from the map and takes it to both ends: one run won by touch, and one
 * left alone until it is lost, then replayed from a fresh start.
 */
#include <gtest/gtest.h>

#include "levels/minigames/ponyminigame/HorseshoePool.h"
#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int PONY_MINIGAME = 5;
constexpr const char* BUTTON = "ui.pony_minigame_button_view";

// Asks the level manager at each call and gives null when the current level is of another type.
std::shared_ptr<PonyMinigame> ponyGame() {
  return std::dynamic_pointer_cast<PonyMinigame>(LevelManager::getInstance()->currentLevel());
}

TEST(PonyFromTheMap, PlayedByTouchItIsWonAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u}) {
    FromTheMap run(PONY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    ASSERT_GT(run.winByTouch(touch::Game::Pony, seed), 0) << "seed " << seed;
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
