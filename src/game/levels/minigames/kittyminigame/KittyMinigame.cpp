/*
 * Builds the scene in initLevel, runs it from updateGame and drops it in resetLevel. A cushion
 * press moves the cat and starts its jump; the pool then tests the cat against the balloons each
 * frame and reports pops through a signal, which becomes score, stars, debris or a lost life. A
 * column number ties everything together, as it indexes the cushions and the balloons' start and
 * end points alike.
 */
#include "levels/minigames/kittyminigame/KittyMinigame.h"

#include "components/display/Displayer.h"
#include "components/particlefx/TestCartoonStarsEffect.h"
#include "components/tutorial/Tutorial.h"
#include "components/tutorial/TutorialPointer.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/kittyminigame/BalloonDebris.h"
#include "levels/minigames/kittyminigame/BalloonPool.h"
#include "levels/minigames/kittyminigame/Kitty.h"
#include "levels/minigames/kittyminigame/KittyCushion.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"
#include "runtime/particles/ParticleRenderer.h"

namespace {

constexpr double BONUS_VOLUME = 2;

// The sign of turn sets the direction: the meshing wheels need opposite signs to look geared.
struct Wheel {
  const char* art;
  double x, y, turn;
};
// Whole between the hats, clear of the corner buttons even on a 4:3 screen, where the scene's
// edges are cut; the small wheel meshes with the first big one.
constexpr Wheel WHEELS[] = {{"kittygame.big_wheel_view", 494, 66, 1},
                            {"kittygame.big_wheel_view", 880, 66, -1},
                            {"kittygame.small_wheel_view", 586, 50, -1}};
constexpr const char* CUSHIONS[] = {"kittygame.blue_cushion_view", "kittygame.purple_cushion_view",
                                    "kittygame.pink_cushion_view"};

}  // namespace

// Objects are added from back to front, so balloons pass before the cushions and the cat stands
// before them all.
void KittyMinigame::initLevel() {
  const auto self = rt::self(this);
  const auto layers = Displayer::getInstance();
  const auto add = [&](const std::shared_ptr<rt::DisplayObject>& object) {
    layers->addChildToLayer(object, Displayer::BACKGROUND_LAYER);
  };
  add(DisplayUtils::getAsset("KittyMinigameBackground"));
  soundtrackName = SoundBootstrap::SOUNDTRACK_KITTY_MINIGAME;
  wheels.clear();
  for (const auto& w : WHEELS) {
    wheels.push_back(AssetFactory::getAsset(w.art, static_cast<int>(w.x), static_cast<int>(w.y)));
    add(wheels.back());
  }
  // These three lists must keep the same length and order: entry 1, for instance, is the middle
  // cushion at x 721 and the balloons that start at x 704 and sink towards it.
  cushionPointsVect = {{386, 717}, {721, 717}, {1044, 717}};
  balloonOriginVect = {{366, 103}, {704, 52}, {1057, 90}};
  balloonEndVect = {{300, 340}, {654, 340}, {976, 340}};
  cushions.clear();
  for (std::size_t i = 0; i < cushionPointsVect.size(); ++i) {
    const auto cushion = rt::make<KittyCushion>(AssetFactory::getAsset(CUSHIONS[i]));
    cushion->listen();
    cushion->setPosition(cushionPointsVect[i].x, cushionPointsVect[i].y);
    cushion->cushionPressed.add(self, &KittyMinigame::onCushionPressed);
    cushions.push_back(cushion);
    add(cushion);
  }
  debris = rt::make<BalloonDebris>(cushionPointsVect);
  add(debris);
  balloons = rt::make<rt::Container>();
  // Balloons and particles lie over the cushions, so they must not take the presses meant for
  // them.
  balloons->setMouseEnabled(false);
  balloons->setMouseChildren(false);
  add(balloons);
  renderer = rt::make<rt::ParticleRenderer>();
  renderer->setMouseEnabled(false);
  renderer->setMouseChildren(false);
  stars = std::make_shared<TestCartoonStarsEffect>();
  renderer->addEmitter(stars);
  stars->emitterEmpty().add(self, &KittyMinigame::onEmitterComplete);
  add(renderer);
  kitty = rt::make<Kitty>();
  kitty->setPosition(cushionPointsVect[1].x, cushionPointsVect[1].y);
  add(kitty);
  pool = std::make_shared<BalloonPool>(balloons, rulesSource());
  pool->balloonPopped.add(self, &KittyMinigame::onBalloonPopped);
  rt::anim::delayedCall(GENERATION_DELAY, {pool, &BalloonPool::startBalloonGeneration,
                                           balloonOriginVect, balloonEndVect});
  levelStarted = true;
  levelResetting = false;
  levelupCounter = KittyTempo::LEVEL_UP_PERIOD;
}

// Pops are reported while the pool updates, so a first pop has already set tutorialShown when the
// hint is considered at the end of the same frame.
void KittyMinigame::updateGame(double time) {
  if (levelResetting || !levelStarted) return;
  pool->update(time, *kitty->getHotspot(), kitty->canInteract);
  for (std::size_t i = 0; i < wheels.size(); ++i)
    wheels[i]->setRotation(wheels[i]->rotation() + WHEELS[i].turn * WHEEL_SPEED * time);
  levelupCounter -= time;
  // The counter restarts from the full period and the overshoot is dropped: with 0.01 s left, a
  // 0.03 s frame takes it to -0.02, then back to 10. One call speeds the pool up at most once.
  if (levelupCounter < 0) {
    levelupCounter = KittyTempo::LEVEL_UP_PERIOD;
    pool->increaseSpeed();
  }
  if (!tutorialShown) updateHint();
}

void KittyMinigame::updateHint() {
  const auto answer = pool->getFirstBalloon();
  if (!answer || answer->isBomb) {
    stopHint();
    return;
  }
  // Balloons are reused, so the same object can return as a new balloon; the spawn number tells
  // the two apart. Returning here also keeps the hand from being started again every frame.
  if (answer == currentBalloon.lock() && answer->spawn == currentBalloonSpawn) return;
  stopHint();
  currentBalloon = answer;
  currentBalloonSpawn = answer->spawn;
  const auto& cushion = cushionPointsVect[static_cast<std::size_t>(answer->col)];
  if (!tutorial) return;
  // For column 2 the hand points at (1044, 707), 10 above the cushion's centre.
  tutorial->pointTo({cushion.x, cushion.y - HINT_LIFT});
  // The hand hangs above the cushion pointing down at it, so the spot the finger shows is the
  // spot to tap.
  tutorial->getPointer()->setRotation(-90);
}

bool KittyMinigame::isHintShowing() const {
  return tutorial && tutorial->isShowing;
}

// A hand already fading keeps its fade: stopping it again every frame would restart the fade
// from where it stands and leave the hand half shown for seconds.
void KittyMinigame::stopHint() {
  if (isHintShowing()) tutorial->stopTutorial();
}

// The cat is moved at once, before its take-off delay, and a press during a jump moves it and
// starts the jump over. A burned cat ignores presses, so the burn runs its full time.
void KittyMinigame::onCushionPressed(double x, double y) {
  if (isPaused || !kitty || kitty->isBurned) return;
  kitty->setPosition(x, y);
  kitty->doInteraction();
}

void KittyMinigame::onBalloonPopped(int value, int column, std::string kind) {
  scoreUpdated.dispatch(value);
  stopHint();
  if (kind == TYPE_BONUS) {
    // The hotspot's position is relative to the cat, while the stars are drawn outside it, so the
    // cat's own position is added.
    const auto hotspot = kitty->getHotspot();
    stars->setPosition(kitty->x() + hotspot->x(), kitty->y() + hotspot->y());
    stars->start();
    SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_STARS_MINIGAME,
                                {.volume = BONUS_VOLUME, .allowMultiple = true});
  }
  // A bomb leaves here, so it drops no debris and does not end the tutorial.
  if (kind == TYPE_BOMB) {
    kitty->burnKitty();
    healthLost.dispatch();
    return;
  }
  rt::anim::delayedCall(DEBRIS_DELAY, {debris, &BalloonDebris::showDebris, column, kind});
  tutorialShown = true;
}

void KittyMinigame::onEmitterComplete() {
  if (stars) stars->stop();
}

void KittyMinigame::pause() {
  GenericMinigameLevel::pause();
  if (pool) pool->pause();
}

void KittyMinigame::resume() {
  GenericMinigameLevel::resume();
  if (pool) pool->resume();
}

// The levelStarted check also protects the pool calls below, since the pool exists only once
// initLevel has run.
void KittyMinigame::resetLevel() {
  if (!levelStarted) return;
  stopHint();
  levelResetting = true;
  levelStarted = false;
  isPaused = false;
  wheels.clear();
  cushionPointsVect.clear();
  balloonOriginVect.clear();
  balloonEndVect.clear();
  // The display layer was given these cushions too, so emptying the list need not destroy them;
  // without listeners, a late press cannot reach the level.
  for (const auto& cushion : cushions)
    cushion->cushionPressed.removeAll();
  cushions.clear();
  debris.reset();
  balloons.reset();
  kitty.reset();
  renderer.reset();
  stars.reset();
  pool->reset();
  pool->balloonPopped.removeAll();
  pool.reset();
  // The spawn number can stay as it is: updateHint compares the pointer first, and an empty one
  // matches no balloon.
  currentBalloon.reset();
}
