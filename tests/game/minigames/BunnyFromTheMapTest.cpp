#include <gtest/gtest.h>

#include "levels/minigames/bunnyminigame/BunnyMinigame.h"
#include "levels/minigames/bunnyminigame/CarrotCart.h"
#include "levels/minigames/bunnyminigame/MoundMatrix.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int BUNNY_MINIGAME = 7;
constexpr const char* BUTTON = "ui.bunny_minigame_button_view";

std::shared_ptr<BunnyMinigame> bunnyGame() {
  return std::dynamic_pointer_cast<BunnyMinigame>(LevelManager::getInstance()->currentLevel());
}

bool ended(const FromTheMap& run) {
  return run.panelShown(MinigameState::WIN_PANEL) || run.panelShown(MinigameState::LOSE_PANEL);
}

// Pulls the oldest carrot that can be pulled and carries it to the cart.
bool deliverOne(FromTheMap& run) {
  const auto game = bunnyGame();
  if (!game || !game->getField()) return false;
  for (const auto& mound : game->getField()->inUse()) {
    if (!mound->carrotAvailable || !mound->currentItem) continue;
    const auto from = FromTheMap::centreOf(*mound->currentItem->getHotspot());
    run.h.press(from.x, from.y);
    const auto to = FromTheMap::centreOf(*game->getCart()->getHotspot());
    run.h.move(to.x, to.y);
    run.h.frames(1);
    run.h.release(to.x, to.y);
    return true;
  }
  return false;
}

TEST(BunnyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {6u, 14u, 27u}) {
    FromTheMap run(BUNNY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    for (int frame = 0; frame < 180 * 60 && !ended(run); frame += 6) {
      deliverOne(run);
      run.h.frames(6);
    }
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
      while (!deliverOne(run))
        run.h.frames(6);
      run.h.wait(12);
    }
    run.expectEndAndNext(false, "bunny", seed);
  }
}

}  // namespace
