#include <gtest/gtest.h>

#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "levels/minigames/chipmunkminigame/LightButtons.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int CHIPMUNK_MINIGAME = 9;
constexpr const char* BUTTON = "ui.chip_minigame_button_view";

std::shared_ptr<ChipmunkMinigame> chipmunkGame() {
  return std::dynamic_pointer_cast<ChipmunkMinigame>(LevelManager::getInstance()->currentLevel());
}

bool ended(const FromTheMap& run) {
  return run.panelShown(MinigameState::WIN_PANEL) || run.panelShown(MinigameState::LOSE_PANEL);
}

// A player who taps every stone that lights, a little after it lights.
void playToWin(FromTheMap& run, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !ended(run); frame += 10) {
    const auto game = chipmunkGame();
    if (!game || !game->getStones()) return;
    for (const auto& stone : game->getStones()->getButtons())
      if (stone->isLit) run.tapOn(*stone);
    run.h.frames(10);
  }
}

TEST(ChipmunkFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {3u, 11u, 29u}) {
    FromTheMap run(CHIPMUNK_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    playToWin(run, 180);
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
