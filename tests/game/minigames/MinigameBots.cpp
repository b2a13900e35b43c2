/*
 * Plays the minigames on the running game by reading the live level and answering with touches.
 * Each round checks whether the run has ended, fetches the current level again, picks a target
 * from its objects and touches the centre of the target's hotspot. A player's time is counted in
 * frames, 60 to the second, and the step of its loop matches the frames a plain waiting round lets
 * pass. No game state is kept between rounds.
 */
#include "minigames/MinigameBots.h"

#include <cmath>

#include "levels/LevelManager.h"
#include "levels/minigames/bunnyminigame/BunnyMinigame.h"
#include "levels/minigames/bunnyminigame/CarrotCart.h"
#include "levels/minigames/bunnyminigame/MoundMatrix.h"
#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "levels/minigames/chipmunkminigame/LightButtons.h"
#include "levels/minigames/kittyminigame/BalloonPool.h"
#include "levels/minigames/kittyminigame/Kitty.h"
#include "levels/minigames/kittyminigame/KittyCushion.h"
#include "levels/minigames/kittyminigame/KittyMinigame.h"
#include "levels/minigames/ponyminigame/Hammer.h"
#include "levels/minigames/ponyminigame/HorseshoeItem.h"
#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "levels/minigames/puppyminigame/FoodPool.h"
#include "levels/minigames/puppyminigame/HorseshoePool.h"
#include "levels/minigames/puppyminigame/Puppy.h"
#include "levels/minigames/puppyminigame/PuppyMinigame.h"
#include "states/levelstates/MinigameState.h"

namespace minigameBots {

namespace {

template <class Game>
std::shared_ptr<Game> current() {
  // Null when the current level is a different game or there is none, which the players take as
  // the sign to stop.
  return std::dynamic_pointer_cast<Game>(LevelManager::getInstance()->currentLevel());
}

rt::Point centreOf(const rt::DisplayObject& o) {
  const auto b = o.getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

void tapOn(GameHarness& h, const rt::DisplayObject& o) {
  const auto p = centreOf(o);
  h.tap(p.x, p.y);
}

bool panelShown(const GameHarness& h, const char* key) {
  const auto panel = h.findByArtKey(key);
  return panel && GameHarness::shown(*panel);
}

// In the order of getCushions(), so one index serves both for the reach test and for the tap.
constexpr double CUSHION_X[] = {386, 721, 1044};

// Whether a balloon sits where the cat's jump above the cushion will meet it; with a margin the
// band is wide enough to keep clear of.
bool inReach(const BalloonItem& b, double cushionX, double margin) {
  // For the cushion at 721 with margin 0 this is x from 581 to 861 and y from 350 to 590, ends
  // excluded. Margin 60 widens it to 521 to 921 and 290 to 650.
  return std::abs(b.x() - cushionX) < 140 + margin && b.y() > 350 - margin && b.y() < 590 + margin;
}

}  // namespace

bool ended(const GameHarness& h) {
  return panelShown(h, MinigameState::WIN_PANEL) || panelShown(h, MinigameState::LOSE_PANEL);
}

void puppy(GameHarness& h, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); frame += 3) {
    if (ended(h)) return;
    const auto game = current<PuppyMinigame>();
    if (!game || !game->getPool()) return;
    // Larger y is lower on the screen. Food at 60 or above is left until it has come further down,
    // and food already being destroyed is passed over.
    std::shared_ptr<FoodItem> lowest;
    for (const auto& item : game->getPool()->inPlay())
      if (!item->isRotten && !item->isBeingDestroyed && item->y() > 60 &&
          (!lowest || item->y() > lowest->y()))
        lowest = item;
    if (!lowest) {
      h.frames(3);
      continue;
    }
    const auto from = centreOf(*lowest->getHotspot());
    const auto to = centreOf(*game->getPuppy()->getHotspot());
    // The food is moved and held over the puppy for two frames before it is let go, so the game
    // runs with it there. With the frame after the release this makes the 3 the loop counts.
    h.press(from.x, from.y);
    h.move(to.x, to.y);
    h.frames(2);
    h.release(to.x, to.y);
    h.frames(1);
  }
}

void kitty(GameHarness& h, double seconds, bool wantBombs) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); frame += 3) {
    if (ended(h)) return;
    const auto game = current<KittyMinigame>();
    if (!game || !game->getPool()) return;
    h.frames(3);
    const auto& cat = *game->getKitty();
    // A burned cat ignores presses, and a press during the popping part of a jump would break that
    // jump off and start another.
    if (cat.isBurned || cat.canInteract) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      bool wanted = false, avoided = false;
      for (const auto& b : game->getPool()->inPlay()) {
        if (!b->canInteract) continue;
        if (b->isBomb == wantBombs && inReach(*b, CUSHION_X[c], 0)) wanted = true;
        // The unwanted kind is sought in a wider band than the wanted kind. When balloons are
        // wanted, a bomb 180 to the side of a cushion is out of reach (limit 140) but still rules
        // that cushion out (limit 200).
        if (b->isBomb != wantBombs && inReach(*b, CUSHION_X[c], 60)) avoided = true;
      }
      if (!wanted || avoided) continue;
      tapOn(h, *game->getCushions()[c]->getHotspot());
      // 24 frames are 0.4 s, enough for the popping part of the jump to pass before the balloons
      // are judged again.
      h.frames(24);
      break;
    }
  }
}

void pony(GameHarness& h, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (ended(h)) return;
    const auto game = current<PonyMinigame>();
    if (!game || !game->getPool()) return;
    std::shared_ptr<HorseshoeItem> target;
    // While the hammer is busy no target is sought, and the round just waits a frame. The 5 and 20
    // keep taps away from the very edges of the stretch where a shoe counts.
    if (!game->getHammer()->isActive)
      for (const auto& item : game->getPool()->inPlay())
        if (!item->isCupcake && !item->isMaxUpgrade() && item->x() >= PonyMinigame::TAP_LINE + 5 &&
            item->x() < game->getPool()->xLimit - 20 && (!target || item->x() > target->x()))
          target = item;
    if (!target) {
      h.frames(1);
      continue;
    }
    tapOn(h, *target->getHotspot());
  }
}

bool bunnyDeliversOne(GameHarness& h) {
  const auto game = current<BunnyMinigame>();
  if (!game || !game->getField()) return false;
  for (const auto& mound : game->getField()->inUse()) {
    if (!mound->carrotAvailable || !mound->currentItem) continue;
    const auto from = centreOf(*mound->currentItem->getHotspot());
    h.press(from.x, from.y);
    const auto to = centreOf(*game->getCart()->getHotspot());
    h.move(to.x, to.y);
    h.frames(1);
    h.release(to.x, to.y);
    // Returns straight after the release, so the loop does not go on through a list of mounds that
    // the delivery may have changed.
    return true;
  }
  return false;
}

void bunny(GameHarness& h, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !ended(h); frame += 6) {
    // The result is ignored: with no carrot to pull, the round simply waits its six frames, a
    // tenth of a second.
    bunnyDeliversOne(h);
    h.frames(6);
  }
}

void chipmunk(GameHarness& h, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !ended(h); frame += 10) {
    const auto game = current<ChipmunkMinigame>();
    if (!game || !game->getStones()) return;
    for (const auto& stone : game->getStones()->getButtons())
      if (stone->isLit) tapOn(h, *stone);
    h.frames(10);
  }
}

}  // namespace minigameBots
