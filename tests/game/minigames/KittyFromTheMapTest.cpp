/*
 * Plays the kitty minigame from its map button to its end panel by screen touches, with fixed
 * seeds, once through to a win and twice to a loss.
 */
#include <gtest/gtest.h>

#include "minigames/FromTheMap.h"

namespace {

constexpr int KITTY_MINIGAME = 3;
constexpr const char* BUTTON = "ui.cat_minigame_button_view";
TEST(KittyFromTheMap, PlayedByTouchItIsWonAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u}) {
    FromTheMap run(KITTY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    ASSERT_GT(run.winByTouch(touch::Game::Kitty, seed), 0) << "seed " << seed;
    run.expectEndAndNext(true, "kitty", seed);
  }
}

TEST(KittyFromTheMap, LeftAloneItNeverLosesButJumpingUnderBombsLoses) {
  for (const unsigned seed : {4u, 17u}) {
    FromTheMap run(KITTY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    // Sixty seconds without a touch come first, so a loss seen later can only stem from the jumps.
    run.h.wait(60);
    EXPECT_FALSE(run.panelShown(MinigameState::LOSE_PANEL)) << "unpopped balloons cost nothing";
    touch::HarnessScreen screen(run.h);
    touch::jumpUnderBombs(screen, seed, 180);
    run.expectEndAndNext(false, "kitty", seed);
  }
}

}  // namespace
