/*
 * Builds and runs one round of the puppy game, joining the chef, bowls, food pool and puppy
 * through signals. Each frame the chef's hand may shake a bowl, whose signal leads to
 * generateFood, and the pool then reports food as eaten, splatted or rotten. Those reports turn
 * into score, lost health and puppy reactions. initLevel must have built the scene before
 * updateGame may touch it, which levelStarted and levelResetting guard. The same handlers also
 * steer the tutorial hint.
 */
#include "levels/minigames/puppyminigame/PuppyMinigame.h"

#include "components/display/Displayer.h"
#include "components/particlefx/TestCartoonStarsEffect.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/puppyminigame/Chef.h"
#include "levels/minigames/puppyminigame/FoodBowl.h"
#include "levels/minigames/puppyminigame/FoodPool.h"
#include "levels/minigames/puppyminigame/Puppy.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"
#include "runtime/particles/ParticleRenderer.h"

namespace {

// These distances are in background-layer units. The hotdog bowl stays left of 622 and the burger
// bowl right of 770, which leaves 148 units between their ranges.
constexpr double BUTTON_CLEARANCE = 66;
constexpr double HOTDOG_RIGHT = 622;
constexpr double HOTDOG_MIN_LEFT = 262;
constexpr double BURGER_LEFT = 770;
constexpr double BURGER_MAX_RIGHT = 1130;
constexpr double HINT_DELAY = 0.5;
constexpr double BONUS_VOLUME = 2;

std::shared_ptr<rt::Container> backgroundLayer() {
  return Displayer::getInstance()->getLayer(Displayer::BACKGROUND_LAYER);
}

// A point of a shared button's ui-layer place in background-layer units: the two layers have
// different scales and offsets, so it goes through the stage.
double inBackgroundUnits(const char* buttonKey, double dx) {
  // dx is a share of the button's width added to its x: x 50, width 80 and dx 0.5 give 90 in
  // ui-layer units before the conversion.
  const auto button = GenericUI::getInstance()->getButton(buttonKey);
  const auto ui = Displayer::getInstance()->getLayer(Displayer::UI_LAYER);
  const rt::Point stage = ui->localToGlobal({button->x() + dx * button->width(), button->y()});
  return backgroundLayer()->globalToLocal(stage).x;
}

}  // namespace

// Keeps the glide clear of the thumbnail button at the top left.
double PuppyMinigame::hotdogLeftLimit() const {
  const double edge = inBackgroundUnits(GenericUI::THUMBS_BUTTON, 0.5);
  // The limit is the larger of 262 and edge + 66. An edge at 200 gives 266, while one at 150
  // leaves 262.
  return edge > HOTDOG_MIN_LEFT - BUTTON_CLEARANCE ? edge + BUTTON_CLEARANCE : HOTDOG_MIN_LEFT;
}

// The same clearance from the settings button on screens narrow enough to reach the glide.
double PuppyMinigame::burgerRightLimit() const {
  const double edge = inBackgroundUnits(GenericUI::SETTINGS_BUTTON, -0.5);
  // The mirror case takes the smaller of 1130 and edge - 66: an edge at 1150 gives 1084, one at
  // 1250 leaves 1130.
  return edge < BURGER_MAX_RIGHT + BUTTON_CLEARANCE ? edge - BUTTON_CLEARANCE : BURGER_MAX_RIGHT;
}

void PuppyMinigame::initLevel() {
  const auto self = rt::self(this);
  const auto rules = rulesSource();
  const auto layers = Displayer::getInstance();
  soundtrackName = SoundBootstrap::SOUNDTRACK_PUPPY_MINIGAME;
  layers->addChildToLayer(DisplayUtils::getAsset("PuppyMinigameBackground"),
                          Displayer::BACKGROUND_LAYER);
  const auto bar = AssetFactory::getAsset("puppygame.bar_view", 143, 64);
  const auto pinkChair = AssetFactory::getAsset("puppygame.pink_chair_view", 1108, 411);
  const auto yellowChair = AssetFactory::getAsset("puppygame.yellow_chair_view", 3, 478);
  chef = rt::create<Chef>(rules);
  chef->setPosition(740, 0);
  hotdogBowl = rt::create<FoodBowl>(AssetFactory::getAsset("puppygame.hotdog_bowl_view"),
                                    FoodBowl::HOTDOG_BOWL, hotdogLeftLimit(), HOTDOG_RIGHT, rules);
  hotdogBowl->setPosition(HOTDOG_RIGHT, 48);
  burgerBowl = rt::create<FoodBowl>(AssetFactory::getAsset("puppygame.burger_bowl_view"),
                                    FoodBowl::BURGER_BOWL, BURGER_LEFT, burgerRightLimit(), rules);
  burgerBowl->setPosition(BURGER_LEFT, 50);
  pool = rt::create<FoodPool>(rules);
  pool->foodEaten.add(self, &PuppyMinigame::onFoodEaten);
  pool->foodDestroyed.add(self, &PuppyMinigame::onFoodDestroyed);
  pool->foodRotten.add(self, &PuppyMinigame::onFoodRotten);
  puppy = rt::create<Puppy>(AssetFactory::getAsset(Puppy::VIEW));
  puppy->setPosition(590, 425);
  splatContainer = rt::make<rt::Container>();
  hotdogBowl->startmoving();
  burgerBowl->startmoving();
  hotdogBowl->shaked.add(self, &PuppyMinigame::generateFood);
  burgerBowl->shaked.add(self, &PuppyMinigame::generateFood);
  // Set only after the chef, pool and puppy exist, because updateGame uses them without null
  // checks.
  levelStarted = true;
  levelResetting = false;
  levelupCounter = LEVELUP_TIME;
  renderer = rt::make<rt::ParticleRenderer>();
  stars = std::make_shared<TestCartoonStarsEffect>();
  renderer->addEmitter(stars);
  stars->setPosition(BURST_X, BURST_Y);
  stars->emitterEmpty().add(self, &PuppyMinigame::onEmitterComplete);
  // The objects join the layer in this order, after the backdrop. splatContainer comes before the
  // puppy, and food joins later as it is spawned.
  for (const std::shared_ptr<rt::DisplayObject>& object :
       std::initializer_list<std::shared_ptr<rt::DisplayObject>>{chef, hotdogBowl, burgerBowl, bar,
                                                                 pinkChair, yellowChair,
                                                                 splatContainer, puppy, renderer})
    layers->addChildToLayer(object, Displayer::BACKGROUND_LAYER);
}

void PuppyMinigame::updateGame(double time) {
  if (levelResetting || !levelStarted) return;
  chef->update(time);
  // Falling food moves before the chef can shake a bowl, so an item spilled by a shake below takes
  // its first step in a later frame.
  pool->update(time, *puppy->getHotspot());
  // canInteract is read once for both tests, so a hand that touches both bowls in one frame shakes
  // both.
  if (chef->canInteract) {
    const auto hand = chef->getHotspot();
    if (hand->hitTestObject(*hotdogBowl)) {
      hotdogBowl->shake();
      chef->endInteraction();
    }
    if (hand->hitTestObject(*burgerBowl)) {
      burgerBowl->shake();
      chef->endInteraction();
    }
  }
  levelupCounter -= time;
  if (levelupCounter < 0) {
    // The counter restarts at the full period and drops any overshoot: with 0.01 s left, a 0.03 s
    // frame ends at -0.02 and goes back to 10. One frame gives at most one level-up, however long
    // it is.
    levelupCounter = LEVELUP_TIME;
    levelUp();
  }
  // Pooled items are reused, so the pointer alone may lead to a later fall of the same object. The
  // spawn number must match as well. Clearing both flags lets the next good item carry the hint.
  const auto hinted = currentFood.lock();
  if (hinted && hinted->spawn == currentFoodSpawn && hinted->isSplat && tutorialShowing &&
      tutorialShown) {
    stopHint();
    tutorialShown = false;
    tutorialShowing = false;
  }
}

void PuppyMinigame::levelUp() {
  burgerBowl->increaseSpeed();
  hotdogBowl->increaseSpeed();
  pool->increaseSpeed();
}

void PuppyMinigame::generateFood(std::string id, rt::Point coords) {
  // resetLevel drops the pool, so a shake reported after that spawns nothing. The puppy needs no
  // check of its own, as it is built and dropped along with the pool.
  if (!pool) return;
  pool->generateFoodItem(id, coords);
  puppy->bark();
  if (tutorialShown) return;
  const auto item = pool->getLastFoodItem();
  // A rotten item leaves tutorialShown false, so the hint waits for a later good one.
  if (!item || item->isRotten || item->isSplat) return;
  currentFood = item;
  currentFoodSpawn = item->spawn;
  tutorialShown = true;
  tutorialShowing = true;
  rt::anim::delayedCall(HINT_DELAY, {tutorial, &Tutorial::pointFromDisplayObjectToPoint,
                                     std::shared_ptr<rt::DisplayObject>(item), HINT_END});
}

void PuppyMinigame::stopHint() {
  if (tutorial) tutorial->stopTutorial();
}

void PuppyMinigame::onFoodEaten(int value, bool bonus) {
  puppy->eat();
  scoreUpdated.dispatch(value);
  stopHint();
  // Set even if no hint was up: a player who has fed the puppy once needs none.
  tutorialShown = true;
  tutorialShowing = false;
  if (!bonus) return;
  stars->start();
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_STARS_MINIGAME,
                              {.volume = BONUS_VOLUME, .allowMultiple = true});
}

void PuppyMinigame::onFoodDestroyed(std::shared_ptr<FoodItem> item) {
  splatContainer->addChild(item);
  // Rotten food may hit the floor at no cost; only good food takes health.
  if (!item->isRotten) healthLost.dispatch();
}

void PuppyMinigame::onFoodRotten(bool overPuppy) {
  // resetLevel does not disconnect foodRotten, so a report sent while the scene is being dropped
  // has to be ignored here.
  if (levelResetting || !puppy) return;
  if (overPuppy)
    puppy->showDisgust();
  else
    puppy->hideDisgust();
}

void PuppyMinigame::onEmitterComplete() {
  if (stars) stars->stop();
}

// A hint that showed when the pause came is over too, so a later splat of its item cannot bring
// the hints back.
void PuppyMinigame::pause() {
  GenericMinigameLevel::pause();
  tutorialShowing = false;
  // Between runs the bowls and puppy are null, so only the base class is paused.
  if (!levelStarted) return;
  burgerBowl->pause(true);
  hotdogBowl->pause(true);
  puppy->pause();
}

void PuppyMinigame::resume() {
  GenericMinigameLevel::resume();
  if (!levelStarted) return;
  burgerBowl->pause(false);
  hotdogBowl->pause(false);
  puppy->resume();
}

void PuppyMinigame::resetLevel() {
  if (!levelStarted) return;
  // The hint goes first, while the scene it points into still exists.
  stopHint();
  isPaused = false;
  // Both flags change before anything is dropped, so handlers that run during the teardown can see
  // it.
  levelResetting = true;
  levelStarted = false;
  chef.reset();
  // The bowls were also added to a layer, so dropping these pointers need not end them at once.
  // Without listeners they can no longer ask for food.
  hotdogBowl->shaked.removeAll();
  burgerBowl->shaked.removeAll();
  hotdogBowl.reset();
  burgerBowl.reset();
  pool->reset();
  pool->foodEaten.removeAll();
  pool.reset();
  puppy.reset();
  splatContainer.reset();
  renderer.reset();
  stars.reset();
  currentFood.reset();
  // tutorialShown is left as it is, so a hint already used up does not come back in the next run.
  tutorialShowing = false;
}
