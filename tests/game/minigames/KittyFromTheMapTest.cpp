#include <gtest/gtest.h>

#include <cmath>

#include "levels/minigames/kittyminigame/BalloonPool.h"
#include "levels/minigames/kittyminigame/Kitty.h"
#include "levels/minigames/kittyminigame/KittyCushion.h"
#include "levels/minigames/kittyminigame/KittyMinigame.h"
#include "minigames/FromTheMap.h"

namespace {

constexpr int KITTY_MINIGAME = 3;
constexpr const char* BUTTON = "ui.cat_minigame_button_view";
constexpr double CUSHION_X[] = {386, 721, 1044};

std::shared_ptr<KittyMinigame> kittyGame() {
  return std::dynamic_pointer_cast<KittyMinigame>(LevelManager::getInstance()->currentLevel());
}

// Whether a balloon sits where the cat's jump above the cushion will meet it; with a margin the
// band is wide enough to keep clear of.
bool inReach(const BalloonItem& b, double cushionX, double margin) {
  return std::abs(b.x() - cushionX) < 140 + margin && b.y() > 350 - margin && b.y() < 590 + margin;
}

// A player who jumps under balloons of the kind it wants (bombs or not) and keeps clear of the
// other kind; it plays until a panel shows or the time runs out.
void play(FromTheMap& run, double seconds, bool wantBombs) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); frame += 3) {
    if (run.panelShown(MinigameState::WIN_PANEL) || run.panelShown(MinigameState::LOSE_PANEL))
      return;
    const auto game = kittyGame();
    if (!game || !game->getPool()) return;
    run.h.frames(3);
    const auto& cat = *game->getKitty();
    if (cat.isBurned || cat.canInteract) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      bool wanted = false, avoided = false;
      for (const auto& b : game->getPool()->inPlay()) {
        if (!b->canInteract) continue;
        if (b->isBomb == wantBombs && inReach(*b, CUSHION_X[c], 0)) wanted = true;
        if (b->isBomb != wantBombs && inReach(*b, CUSHION_X[c], 60)) avoided = true;
      }
      if (!wanted || avoided) continue;
      run.tapOn(*game->getCushions()[c]->getHotspot());
      run.h.frames(24);
      break;
    }
  }
}

TEST(KittyFromTheMap, ABotWinsOnSeveralSeedsAndNextCompletesTheLevel) {
  for (const unsigned seed : {2u, 9u, 31u}) {
    FromTheMap run(KITTY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    play(run, 240, false);
    run.expectEndAndNext(true, "kitty", seed);
  }
}

TEST(KittyFromTheMap, LeftAloneItNeverLosesButJumpingUnderBombsLoses) {
  for (const unsigned seed : {4u, 17u}) {
    FromTheMap run(KITTY_MINIGAME, BUTTON, seed);
    ASSERT_TRUE(run.play()) << "seed " << seed;
    run.h.wait(60);
    EXPECT_FALSE(run.panelShown(MinigameState::LOSE_PANEL)) << "unpopped balloons cost nothing";
    play(run, 180, true);
    run.expectEndAndNext(false, "kitty", seed);
  }
}

}  // namespace
