#include <gtest/gtest.h>

#include "minigames/FromTheMap.h"
#include "minigames/MinigameBots.h"

namespace {

constexpr int KITTY_MINIGAME = 3;
constexpr const char* BUTTON = "ui.cat_minigame_button_view";
TEST(KittyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u, 9u, 31u}) {
    FromTheMap run(KITTY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    minigameBots::kitty(run.h, 240, false);
    run.expectEndAndNext(true, "kitty", seed);
  }
}

TEST(KittyFromTheMap, LeftAloneItNeverLosesButJumpingUnderBombsLoses) {
  for (const unsigned seed : {4u, 17u}) {
    FromTheMap run(KITTY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    run.h.wait(60);
    EXPECT_FALSE(run.panelShown(MinigameState::LOSE_PANEL)) << "unpopped balloons cost nothing";
    minigameBots::kitty(run.h, 180, true);
    run.expectEndAndNext(false, "kitty", seed);
  }
}

}  // namespace
