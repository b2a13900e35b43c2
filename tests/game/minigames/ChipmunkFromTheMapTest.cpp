/*
 * Plays the chipmunk minigame inside the whole game, from the cover over the map, once to a win by
 * simulated touch and once to a loss without a touch. A FromTheMap run per seed does the
 * travelling and checks the end panel.
 */
#include <gtest/gtest.h>

#include "minigames/FromTheMap.h"

namespace {

constexpr int CHIPMUNK_MINIGAME = 9;
constexpr const char* BUTTON = "ui.chip_minigame_button_view";

TEST(ChipmunkFromTheMap, PlayedByTouchItIsWonAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u}) {
    FromTheMap run(CHIPMUNK_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    ASSERT_GT(run.winByTouch(touch::Game::Chipmunk, seed), 0) << "seed " << seed;
    run.expectEndAndNext(true, "chipmunk", seed);
    run.h.host().deactivate();
    run.h.wait(1);
    run.h.host().activate();
    run.h.wait(5);
    EXPECT_TRUE(run.h.onScreen(MossmendGame::LEVEL_SELECT_STATE)) << "seed " << seed;
  }
}

TEST(ChipmunkFromTheMap, LeftAloneTheStonesGoOutAndTheFourthMissLoses) {
  for (const unsigned seed : {5u, 13u}) {
    FromTheMap run(CHIPMUNK_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    // Stops within a second of the end panel; after 90 s without one, the check below fails.
    for (int second = 0; second < 90 && !run.ended(); ++second)
      run.h.wait(1);
    run.expectEndAndNext(false, "chipmunk", seed);
  }
}

}  // namespace
