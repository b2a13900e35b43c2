/*
 * Plays the bunny minigame inside the whole game, from the cover over the map into the level, once
 * to a win by simulated touch and once to a loss. A FromTheMap run with its own seed carries each
 * pass, and play must succeed before the run is steered.
 */
#include <gtest/gtest.h>

#include "minigames/FromTheMap.h"

namespace {

constexpr int BUNNY_MINIGAME = 7;
constexpr const char* BUTTON = "ui.bunny_minigame_button_view";

TEST(BunnyFromTheMap, PlayedByTouchItIsWonAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u}) {
    FromTheMap run(BUNNY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    ASSERT_GT(run.winByTouch(touch::Game::Bunny, seed), 0) << "seed " << seed;
    run.expectEndAndNext(true, "bunny", seed);
    // Going to the background and back after the return must leave the map on screen.
    run.h.host().deactivate();
    run.h.wait(1);
    run.h.host().activate();
    run.h.wait(5);
    EXPECT_TRUE(run.h.onScreen(MossmendGame::LEVEL_SELECT_STATE)) << "seed " << seed;
  }
}

// Left alone it never loses; one carrot at a time, each eaten and then missed, loses the fourth.
TEST(BunnyFromTheMap, OneCarrotAfterEachMissLosesAtTheFourth) {
  for (const unsigned seed : {8u, 19u}) {
    FromTheMap run(BUNNY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    run.h.wait(30);
    EXPECT_FALSE(run.ended()) << "nothing eaten, nothing lost";
    // Eight rounds are only a cap; the fourth miss should end the run sooner.
    for (int round = 0; round < 8 && !run.ended(); ++round) {
      touch::HarnessScreen screen(run.h);
      ASSERT_TRUE(touch::actOnce(screen, touch::Game::Bunny, seed + round, 20)) << "a carrot";
      run.h.wait(12);
    }
    run.expectEndAndNext(false, "bunny", seed);
  }
}

}  // namespace
