#include <gtest/gtest.h>

#include "minigames/FromTheMap.h"
#include "minigames/MinigameBots.h"

namespace {

constexpr int BUNNY_MINIGAME = 7;
constexpr const char* BUTTON = "ui.bunny_minigame_button_view";

bool ended(const FromTheMap& run) {
  return minigameBots::ended(run.h);
}

TEST(BunnyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {6u, 14u, 27u}) {
    FromTheMap run(BUNNY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    minigameBots::bunny(run.h, 180);
    run.expectEndAndNext(true, "bunny", seed);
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
    EXPECT_FALSE(ended(run)) << "nothing eaten, nothing lost";
    for (int round = 0; round < 8 && !ended(run); ++round) {
      while (!minigameBots::bunnyDeliversOne(run.h))
        run.h.frames(6);
      run.h.wait(12);
    }
    run.expectEndAndNext(false, "bunny", seed);
  }
}

}  // namespace
