/*
 * Takes the puppy minigame from the map to a win by touch and to a loss by leaving it alone, then
 * replays the lost game and checks that it starts afresh.
 */
#include <gtest/gtest.h>

#include "levels/minigames/puppyminigame/FoodPool.h"
#include "levels/minigames/puppyminigame/PuppyMinigame.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int PUPPY_MINIGAME = 1;
constexpr const char* BUTTON = "ui.puppy_minigame_button_view";

std::shared_ptr<PuppyMinigame> puppyGame() {
  return std::dynamic_pointer_cast<PuppyMinigame>(LevelManager::getInstance()->currentLevel());
}

TEST(PuppyFromTheMap, PlayedByTouchItIsWonAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u}) {
    FromTheMap run(PUPPY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    ASSERT_GT(run.winByTouch(touch::Game::Puppy, seed), 0) << "seed " << seed;
    run.expectWinThenNext("User won puppy minigame", seed);
  }
}

TEST(PuppyFromTheMap, LeftAloneItLosesAndReplayStartsAFreshRun) {
  FromTheMap run(PUPPY_MINIGAME, BUTTON);
  ASSERT_TRUE(run.play());
  ASSERT_TRUE(run.waitForLoss());
  run.expectLossReplayThenNext("User restarted puppy minigame", [&] {
    // The lost run and its replay each enter the game once, which makes two entries, and the
    // replay must begin with no food in play.
    EXPECT_EQ(run.h.analyticsCount("User entered puppy minigame"), 2);
    EXPECT_TRUE(puppyGame()->getPool()->inPlay().empty()) << "a fresh scene";
  });
}

}  // namespace
