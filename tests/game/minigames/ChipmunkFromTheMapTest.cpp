#include <gtest/gtest.h>

#include "minigames/FromTheMap.h"
#include "minigames/MinigameBots.h"

namespace {

constexpr int CHIPMUNK_MINIGAME = 9;
constexpr const char* BUTTON = "ui.chip_minigame_button_view";

bool ended(const FromTheMap& run) {
  return minigameBots::ended(run.h);
}

TEST(ChipmunkFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {3u, 11u, 29u}) {
    FromTheMap run(CHIPMUNK_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    minigameBots::chipmunk(run.h, 180);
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
    for (int second = 0; second < 90 && !ended(run); ++second)
      run.h.wait(1);
    run.expectEndAndNext(false, "chipmunk", seed);
  }
}

}  // namespace
