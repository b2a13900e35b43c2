/*
 * Builds a scene in initLevel, steps it in updateGame and drops it in resetLevel. Each step moves
 * the cart and bunny on, then runs three countdowns: next carrot, next mole, next level-up. The
 * field, bunny and cart answer through signals: a popped carrot becomes currentCarrot and follows
 * the pointer until its hotspot meets the cart's, a food request draws on the cart, and an ended
 * countdown becomes healthLost. The scene pointers are set only while levelStarted is true, so the
 * entry points check it first.
 */
#include "levels/minigames/bunnyminigame/BunnyMinigame.h"

#include "components/display/Displayer.h"
#include "components/particlefx/AngledCartoonStarsEffect.h"
#include "components/particlefx/EarthCrumblesEffect.h"
#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/bunnyminigame/Bunny.h"
#include "levels/minigames/bunnyminigame/CarrotCart.h"
#include "levels/minigames/bunnyminigame/CarrotPool.h"
#include "levels/minigames/bunnyminigame/MoundMatrix.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/lifetime/Self.h"
#include "runtime/particles/ParticleRenderer.h"

namespace {

// Both effects are placed here at first; the crumbs move to the pointer at each pull, while the
// stars stay.
constexpr rt::Point BURST_AT = {880, 630};
constexpr rt::Point DRAG_HINT_END = {900, 680};

std::shared_ptr<rt::Container> backgroundLayer() {
  return Displayer::getInstance()->getLayer(Displayer::BACKGROUND_LAYER);
}

void addToLayer(const std::shared_ptr<rt::DisplayObject>& object) {
  Displayer::getInstance()->addChildToLayer(object, Displayer::BACKGROUND_LAYER);
}

// Where the pointer is, in the scene's units.
rt::Point pointerInScene() {
  const auto layer = backgroundLayer();
  const auto* stage = layer->stage();
  return stage ? layer->globalToLocal(stage->pointer()) : rt::Point{0, 0};
}

}  // namespace

// At the starting values a random() of 0.5 gives 1 + 0.5 · 1 = 1.5 s until the next carrot.
double BunnyMinigame::getCarrotCounter() {
  return baseCarrotGeneration + random() * offsetCarrotGeneration;
}

double BunnyMinigame::getMoleCounter() {
  return baseMoleCounter + random() * offsetMoleCounter;
}

void BunnyMinigame::initLevel() {
  const auto self = rt::self(this);
  const auto rules = rulesSource();
  levelupCounter = BunnyTempo::LEVEL_UP_PERIOD;
  addToLayer(DisplayUtils::getAsset("BunnyMinigameBackground"));
  soundtrackName = SoundBootstrap::SOUNDTRACK_BUNNY_MINIGAME;
  bunny = rt::create<Bunny>(AssetFactory::getAsset(Bunny::VIEW));
  bunny->setPosition(1013, 452);
  bunny->requestFood.add(self, &BunnyMinigame::onFoodRequest);
  addToLayer(bunny);
  moundMatrix = rt::create<MoundMatrix>(rules);
  moundMatrix->carrotPopped.add(self, &BunnyMinigame::onCarrotPop);
  moundMatrix->carrotRemoved.add(self, &BunnyMinigame::onCarrotRemove);
  addToLayer(moundMatrix);
  cart = rt::make<CarrotCart>();
  cart->setPosition(807, 639);
  addToLayer(cart);
  addToLayer(bunny);
  cart->countdownFinished.add(self, &BunnyMinigame::onCountdownFinished);
  carrotPool = std::make_shared<CarrotPool>();
  mole = rt::make<Mole>();
  starRenderer = rt::make<rt::ParticleRenderer>();
  starRenderer->setMouseEnabled(false);
  starRenderer->setMouseChildren(false);
  stars = std::make_shared<AngledCartoonStarsEffect>();
  stars->setPosition(BURST_AT.x, BURST_AT.y);
  starRenderer->addEmitter(stars);
  // The raw pointer avoids a cycle: a shared one kept in the effect's own signal would hold the
  // effect after resetLevel lets go of it.
  stars->emitterEmpty().add(stars, [raw = stars.get()] { raw->stop(); });
  addToLayer(starRenderer);
  crumbRenderer = rt::make<rt::ParticleRenderer>();
  crumbRenderer->setMouseEnabled(false);
  crumbRenderer->setMouseChildren(false);
  crumbs = std::make_shared<EarthCrumblesEffect>();
  crumbs->setPosition(BURST_AT.x, BURST_AT.y);
  crumbRenderer->addEmitter(crumbs);
  crumbs->emitterEmpty().add(crumbs, [raw = crumbs.get()] { raw->stop(); });
  levelStarted = true;
  levelResetting = false;
  // The tempo returns to its start before the two counters are drawn from it; otherwise a new run
  // would open at the pace the last one reached.
  baseCarrotGeneration = BunnyTempo::CARROT_INTERVAL_BASE.start();
  offsetCarrotGeneration = BunnyTempo::CARROT_INTERVAL_SPREAD.start();
  baseMoleCounter = BunnyTempo::MOLE_INTERVAL_BASE.start();
  offsetMoleCounter = BunnyTempo::MOLE_INTERVAL_SPREAD.start();
  carrotCounter = getCarrotCounter();
  moleCounter = getMoleCounter();
}

// A pause ends the carrying: the carrot stays where it lies and never counts.
void BunnyMinigame::dropCarried() {
  if (!currentCarrot) return;
  // The drag may belong to another object by now, so it is stopped only when it is this carrot's.
  if (rt::draggedObject() == currentCarrot) rt::stopDrag();
  currentCarrot.reset();
}

// Even paused, a press may still pull a carrot; the next frame lets it lie.
void BunnyMinigame::update(double time) {
  if (isPaused) dropCarried();
  GenericMinigameLevel::update(time);
}

void BunnyMinigame::updateGame(double time) {
  if (levelResetting || !levelStarted) return;
  cart->update(time);
  bunny->update(time);
  carrotCounter -= time;
  if (carrotCounter < 0) {
    // The time below zero is not carried over, so a long frame brings one carrot at most.
    carrotCounter = getCarrotCounter();
    // With all mounds full this turn is skipped, not queued, and no item leaves the pool without a
    // mound to go to.
    if (!moundMatrix->areMoundsFull) moundMatrix->addCarrotToMound(carrotPool->generateItem());
  }
  moleCounter -= time;
  if (moleCounter < 0) {
    moleCounter = getMoleCounter();
    moundMatrix->addMoleToMound(mole);
  }
  if (currentCarrot) {
    const auto at = pointerInScene();
    // Moved before the hit test, so the test sees where the pointer is in this frame.
    currentCarrot->setPosition(at.x, at.y);
    if (currentCarrot->getHotspot()->hitTestObject(*cart->getHotspot())) intoCart();
  }
  levelupCounter -= time;
  if (levelupCounter < 0) {
    levelupCounter = BunnyTempo::LEVEL_UP_PERIOD;
    levelUp();
  }
  if (!tutorialShown) updateHint();
}

void BunnyMinigame::intoCart() {
  stopHint();
  tutorialShown2 = true;
  // The local copy keeps the carrot at hand after currentCarrot is cleared, for the drag check and
  // the return to the pool.
  const auto carrot = currentCarrot;
  currentCarrot.reset();
  if (rt::draggedObject() == carrot) rt::stopDrag();
  carrotPool->removeCarrot(carrot);
  cart->addCarrotToCart();
  stars->start();
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_STARS_MINIGAME,
                              {.volume = STARS_VOLUME, .allowMultiple = true});
  scoreUpdated.dispatch(1);
}

// Waits already drawn run out unchanged; the new values count from the next draw. The carrot
// spread goes 1, 0.8, 0.6, 0.4, then stops at 0.3, because 0.2 would be below its floor.
void BunnyMinigame::levelUp() {
  moundMatrix->increaseSpeed();
  bunny->increaseSpeed();
  cart->increaseSpeed();
  baseCarrotGeneration = BunnyTempo::CARROT_INTERVAL_BASE.next(baseCarrotGeneration);
  offsetCarrotGeneration = BunnyTempo::CARROT_INTERVAL_SPREAD.next(offsetCarrotGeneration);
  baseMoleCounter = BunnyTempo::MOLE_INTERVAL_BASE.next(baseMoleCounter);
  offsetMoleCounter = BunnyTempo::MOLE_INTERVAL_SPREAD.next(offsetMoleCounter);
}

void BunnyMinigame::onFoodRequest() {
  // cartEmpty starts out true, so until a first carrot is put in, requests end here and no warning
  // begins.
  if (!cart || cart->cartEmpty) return;
  cart->takeCarrot();
  // takeCarrot reports failure through cartEmpty. With one carrot left, the first request takes it
  // and the bunny eats; the next finds a count of 0, which sets cartEmpty and starts the warning,
  // and nothing is eaten.
  if (cart->cartEmpty) return;
  bunny->eat();
}

// The rise a pulled carrot still had pending would fight the carrying.
void BunnyMinigame::onCarrotPop(std::shared_ptr<CarrotItem> carrot) {
  tutorialShown = true;
  stopHint();
  rt::tween::killTweensOf(carrot);
  carrot->setPosition(100, 100);
  carrot->setScale(carrot->scaleX() * carrot->getInsideScale());
  carrot->setRotation(0);
  // The crumb renderer joins the layer at a pull, not in initLevel, and goes in ahead of the
  // carrot.
  addToLayer(crumbRenderer);
  addToLayer(carrot);
  const auto at = pointerInScene();
  carrot->setPosition(at.x, at.y);
  currentCarrot = carrot;
  rt::startDrag(carrot);
  crumbs->setPosition(at.x, at.y);
  crumbs->start();
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_CARROT_PULL, {.volume = PULL_VOLUME});
  // The drag hint is given once: this flag is also set by intoCart, and resetLevel leaves it
  // alone.
  if (tutorialShown2 || !tutorial) return;
  tutorialShown2 = true;
  tutorial->getPointer()->setRotation(90);
  tutorial->pointFromDisplayObjectToPoint(carrot, DRAG_HINT_END);
}

void BunnyMinigame::onCarrotRemove(std::shared_ptr<CarrotItem> carrot) {
  if (carrotPool) carrotPool->removeCarrot(carrot);
}

void BunnyMinigame::onCountdownFinished() {
  healthLost.dispatch();
}

void BunnyMinigame::updateHint() {
  const auto mound = moundMatrix->getFirstMound();
  // Points anew only when the first mound changes, and never at one with a mole. currentMound is
  // weak, so remembering the mound does not keep it alive.
  if (!mound || mound->hasMole() || mound == currentMound.lock()) return;
  stopHint();
  currentMound = mound;
  if (tutorial) tutorial->pointTo({mound->x(), mound->y()});
}

bool BunnyMinigame::isHintShowing() const {
  return tutorial && tutorial->isShowing;
}

void BunnyMinigame::stopHint() {
  if (isHintShowing()) tutorial->stopTutorial();
}

void BunnyMinigame::pause() {
  GenericMinigameLevel::pause();
  // Outside a run the scene pointers are null, so only the base class is paused.
  if (!levelStarted) return;
  dropCarried();
  bunny->pause();
  moundMatrix->pause();
  cart->holdSteps(true);
}

void BunnyMinigame::resume() {
  GenericMinigameLevel::resume();
  if (!levelStarted) return;
  bunny->resume();
  moundMatrix->resume();
  cart->holdSteps(false);
}

void BunnyMinigame::resetLevel() {
  if (!levelStarted) return;
  stopHint();
  // From here updateGame, pause and resume return before they touch the pointers dropped below.
  levelResetting = true;
  levelStarted = false;
  isPaused = false;
  levelupCounter = BunnyTempo::LEVEL_UP_PERIOD;
  dropCarried();
  // Listeners are removed before the field and the pool are reset, so a signal sent during the
  // teardown cannot reach this level.
  bunny->requestFood.removeAll();
  moundMatrix->carrotPopped.removeAll();
  moundMatrix->carrotRemoved.removeAll();
  moundMatrix->reset();
  cart->countdownFinished.removeAll();
  carrotPool->reset();
  bunny.reset();
  moundMatrix.reset();
  cart.reset();
  carrotPool.reset();
  mole.reset();
  starRenderer.reset();
  crumbRenderer.reset();
  stars.reset();
  crumbs.reset();
  currentMound.reset();
}
