/*
 * Runs one round of the pony game from building the scene to dropping it. updateGame moves the
 * belt, spawns the next item, raises the tempo and places the hint hand. A tap only starts the
 * hammer; the upgrade and the score wait for the hammer's own hitAction, so onTap remembers the
 * item and its spawn count for onHit to check. Missed shoes come back from the pool as loseHealth
 * during its update. initLevel must run before any of this, and resetLevel clears the pointers
 * that the handlers test.
 */
#include "levels/minigames/ponyminigame/PonyMinigame.h"

#include <algorithm>

#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "data/AppData.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/ponyminigame/BreakingHorseshoeAnimation.h"
#include "levels/minigames/ponyminigame/Curtain.h"
#include "levels/minigames/ponyminigame/Hammer.h"
#include "levels/minigames/ponyminigame/HorseshoeAssemblyLine.h"
#include "levels/minigames/ponyminigame/HorseshoeItem.h"
#include "levels/minigames/ponyminigame/HorseshoePool.h"
#include "levels/minigames/ponyminigame/Pony.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double BREAK_Y = 150;

std::shared_ptr<rt::Container> backgroundLayer() {
  return Displayer::getInstance()->getLayer(Displayer::BACKGROUND_LAYER);
}

// Tells whether the item is still on the belt; a retired item stays alive in the pool, so holding
// its pointer proves nothing.
bool inPlay(const HorseshoePool& pool, const std::shared_ptr<HorseshoeItem>& item) {
  const auto& items = pool.inPlay();
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::shared_ptr<rt::DisplayObject> PonyMinigame::getPointerForTests() const {
  return tutorial ? tutorial->getPointer() : nullptr;
}

// The screen's right edge in the layer's own units, through the layer's real scale and offset.
double PonyMinigame::rightEdge() const {
  const auto layer = backgroundLayer();
  const auto* stage = layer->stage();
  // Without a stage the width comes from the design width and the app's scale, so a limit can
  // still be worked out.
  const double width =
      stage ? stage->stageWidth() : AppData::NEW_WIDTH * AppData::getInstance()->appScaleY;
  return layer->globalToLocal({width, 0}).x;
}

void PonyMinigame::initLevel() {
  const auto self = rt::self(this);
  const auto rules = rulesSource();
  const auto layers = Displayer::getInstance();
  defCounter = LEVELUP_TIME;
  levelupCounter = LEVELUP_TIME;
  soundtrackName = SoundBootstrap::SOUNDTRACK_PONY_MINIGAME;
  const auto add = [&](const std::shared_ptr<rt::DisplayObject>& object) {
    layers->addChildToLayer(object, Displayer::BACKGROUND_LAYER);
  };
  add(DisplayUtils::getAsset("PonyMinigameBackground"));
  pony = rt::create<Pony>(AssetFactory::getAsset(Pony::VIEW));
  pony->setPosition(464, 89);
  add(pony);
  machine = rt::make<HorseshoeAssemblyLine>();
  machine->setPosition(0, 148);
  add(machine);
  container = DisplayUtils::getAsset("HorseShoeContainer");
  add(container);
  mask = DisplayUtils::getAsset("HorseshoeMask");
  mask->setPosition(0, 70);
  add(mask);
  container->setMask(mask);
  curtain = rt::make<Curtain>();
  curtain->setPosition(264, 320);
  add(curtain);
  hammer = rt::create<Hammer>();
  hammer->setPosition(AppData::NEW_WIDTH / 2, 0);
  add(hammer);
  breaking = rt::create<BreakingHorseshoeAnimation>();
  breaking->setPosition(420, 150);
  breaking->setVisible(false);
  add(breaking);
  const auto hand = tutorial->getPointer();
  // The hand belongs to the tutorial and outlives the scene, so a tween left on it could fight the
  // position and alpha set here.
  rt::tween::killTweensOf(hand);
  hand->setPosition(200, 200);
  hand->setAlpha(0);
  hand->setVisible(false);
  add(hand);
  hintShowing = false;

  pool = rt::create<HorseshoePool>(rules);
  // Has to be set before the first update: the default of 0 lies left of the spawn point at 110.
  pool->xLimit = rightEdge();
  pool->itemHitAction.add(self, &PonyMinigame::onTap);
  pool->loseHealth.add(self, &PonyMinigame::onLoseHealth);
  hammer->hitAction.add(self, &PonyMinigame::onHit);
  levelStarted = true;
  levelResetting = false;
}

void PonyMinigame::updateGame(double time) {
  if (levelResetting || !levelStarted) return;
  machine->update(time);
  pool->update(time, *curtain);
  // The belt carries the item on while the hammer swings, so the hammer follows it, after the pool
  // has moved it this frame.
  if (currentItem) hammer->setPosition(currentItem->x(), currentItem->y());
  if (hammer->isActive) pony->lookAtHammer({hammer->x(), hammer->y()});
  // The first frame of a run spawns at once. After that a new item comes when the last one has
  // gone from 110 past 430, a gap of 320 units, so a faster belt also spawns more often.
  if (!lastHorseshoe || lastHorseshoe->x() > SPAWN_LINE) {
    lastHorseshoe = pool->generateItem();
    container->addChild(lastHorseshoe);
  }
  levelupCounter -= time;
  // Needs a value below 0: with frames of 0.5 s the counter is exactly 0 after 16 frames and the
  // tempo rises on the 17th. The overshoot is dropped, not carried into the next period.
  if (levelupCounter < 0) {
    levelupCounter = defCounter;
    pool->increaseSpeed();
    machine->increaseSpeed();
  }
  updateHint();
}

void PonyMinigame::onTap(std::shared_ptr<HorseshoeItem> item) {
  // One strike at a time: a second tap during a swing would replace currentItem before the first
  // strike lands.
  if (!hammer || hammer->isActive || item->x() < TAP_LINE || item->isMaxUpgrade()) return;
  currentItem = item;
  // Pooled items are reused, so the pointer alone cannot tell this trip along the belt from a
  // later one.
  currentItemSpawn = item->spawn;
  hammer->doAction();
  pony->lookUp();
}

void PonyMinigame::onHit() {
  if (!pool || !currentItem) return;
  // If the item was at spawn 3 when tapped and is now at 4, it left and came back during the
  // swing, and must not be upgraded. The eye still goes down, to match the lookUp of onTap.
  if (currentItem->spawn != currentItemSpawn || !inPlay(*pool, currentItem)) {
    pony->lookDown();
    return;
  }
  currentItem->upgrade();
  // Read after upgrade, so the score is that of the step just made.
  scoreUpdated.dispatch(currentItem->getValue());
  if (currentItem->isCupcake) {
    pony->makeSad();
  } else {
    // The hand must be stopped here: once tutorialShown is set, updateHint returns without
    // stopping it. Striking a cupcake leaves the tutorial open.
    stopHint();
    // resetLevel leaves this set, which keeps the hint out of later runs.
    tutorialShown = true;
  }
  pony->lookDown();
}

void PonyMinigame::onLoseHealth() {
  healthLost.dispatch();
  // Position, alpha and visibility are put back first, since an earlier miss left the animation
  // moved and faded, and the targets below are counted from the new position.
  breaking->setPosition(rightEdge(), BREAK_Y);
  breaking->setAlpha(1);
  breaking->setVisible(true);
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_HORSESHOE_BREAK);
  breaking->showAnim(0);
  rt::tween::to(breaking, 0.53, {{"x", breaking->x() - 200}, {"y", breaking->y() - 25}},
                {.ease = rt::ease::sineOut});
  // The fade runs from 0.36 s to 0.49 s, so the pieces are gone before the glide ends at 0.53 s.
  rt::tween::to(breaking, 0.13, {{"autoAlpha", 0}}, {.delay = 0.36, .ease = rt::ease::sineIn});
}

void PonyMinigame::updateHint() {
  if (tutorialShown) {
    // A pause stopped the hand already.
    hintShowing = false;
    return;
  }
  const auto hinted = pool->getFirstShoe();
  if (!hinted || hinted->isCupcake || hinted->isMaxUpgrade()) {
    stopHint();
    return;
  }
  const auto hand = tutorial->getPointer();
  hand->setPosition(hinted->x(), hinted->y());
  // For the same shoe only the position is renewed; showing the hand again is kept for a change of
  // shoe.
  if (hinted == currentShoe.lock()) return;
  stopHint();
  currentShoe = hinted;
  hintShowing = true;
  hand->show();
  hand->pointUpwards();
}

// Only a showing hand is stopped: stopping it again every frame would restart its fade each time
// and leave it hanging half seen.
void PonyMinigame::stopHint() {
  if (!hintShowing || !tutorial) return;
  hintShowing = false;
  tutorial->stopTutorial();
}

// Stops the hint while the scene still stands, then unhooks the signals before dropping their
// owners, so that a late press or strike does not reach this level. levelResetting stays true
// until the next initLevel, which keeps updateGame idle.
void PonyMinigame::resetLevel() {
  if (!levelStarted || !started) return;
  stopHint();
  levelResetting = true;
  levelStarted = false;
  isPaused = false;
  defCounter = LEVELUP_TIME;
  levelupCounter = LEVELUP_TIME;
  currentItem.reset();
  lastHorseshoe.reset();
  currentShoe.reset();
  if (container) container->setMask(nullptr);
  hammer->hitAction.removeAll();
  pool->itemHitAction.removeAll();
  // The first call empties the pool, the second lets go of the pool itself.
  pool->reset();
  pool.reset();
  machine.reset();
  pony.reset();
  container.reset();
  mask.reset();
  hammer.reset();
  curtain.reset();
  breaking.reset();
}
