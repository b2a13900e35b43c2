/*
 * Runs the game as a chain of signals over a scene that is rebuilt for each run. updateGame drives
 * the roads, a completed road lights its stone, and a tap on a stone resets the road, sets off the
 * fireflies, the dance and the lights, and sends a star trail. A stone that goes out stops play
 * until a delayed call to play. The light's type string ties road, stone, dance, fireflies and
 * trail together. The scene pointers are null between runs, so entry points check levelStarted or
 * the pointer they need.
 */
#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"

#include "components/display/Displayer.h"
#include "components/particlefx/TrailCartoonStarsEffect.h"
#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/chipmunkminigame/Chipmunk.h"
#include "levels/minigames/chipmunkminigame/Fireflies.h"
#include "levels/minigames/chipmunkminigame/LightButtons.h"
#include "levels/minigames/chipmunkminigame/LightRoads.h"
#include "levels/minigames/chipmunkminigame/Lights.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"
#include "runtime/particles/ParticleRenderer.h"

namespace {

constexpr double STARS_VOLUME = 2;
constexpr rt::Point TRAIL_END = {691, 310};
constexpr double TRAIL_SPREAD = 30;
constexpr double TRAIL_TIME = 0.5;
constexpr double HINT_BELOW = 60;

}  // namespace

void ChipmunkMinigame::initLevel() {
  const auto self = rt::self(this);
  const auto rules = rulesSource();
  const auto add = [](const std::shared_ptr<rt::DisplayObject>& object) {
    Displayer::getInstance()->addChildToLayer(object, Displayer::BACKGROUND_LAYER);
  };
  soundtrackName = SoundBootstrap::SOUNDTRACK_CHIPMUNK_MINIGAME;
  stopped = false;
  levelupCounter = defCounter;
  add(DisplayUtils::getAsset("ChipmunkMinigameBackground"));
  roads = rt::create<LightRoads>(rules);
  roads->roadCompleted.add(self, &ChipmunkMinigame::onRoadCompleted);
  add(roads);
  stones = rt::create<LightButtons>();
  stones->stoneClicked.add(self, &ChipmunkMinigame::onStoneClicked);
  stones->stoneDisabled.add(self, &ChipmunkMinigame::onStoneDisabled);
  add(stones);
  chipmunk = rt::create<Chipmunk>(AssetFactory::getAsset(Chipmunk::VIEW));
  chipmunk->setPosition(572, 32);
  chipmunk->danceFinished.add(self, &ChipmunkMinigame::onDanceFinished);
  add(chipmunk);
  fireflies = rt::create<Fireflies>();
  add(fireflies);
  lights = rt::make<Lights>();
  lights->setVisible(false);
  lights->startSway();
  add(lights);
  renderer = rt::make<rt::ParticleRenderer>();
  // The renderer is added last and lies over the scene, so with the mouse on it could take taps
  // meant for the stones.
  renderer->setMouseEnabled(false);
  renderer->setMouseChildren(false);
  trails.clear();
  for (const auto& colour : ChipmunkColours::COLOURS) {
    auto trail = std::make_shared<TrailCartoonStarsEffect>();
    trail->type = colour.type;
    trail->setColor(colour.star1, colour.star2);
    renderer->addEmitter(trail);
    trails.push_back(trail);
  }
  add(renderer);
  // Set once all parts exist, because updateGame and holdSteps use them without null checks.
  levelStarted = true;
  levelResetting = false;
}

void ChipmunkMinigame::updateGame(double time) {
  if (stopped || levelResetting || !levelStarted) return;
  roads->update(time);
  levelupCounter -= time;
  // The counter restarts at the full period and drops the overshoot: 0.01 left and a tick of 0.03
  // give -0.02, then 10 rather than 9.98. One update raises the speed at most once.
  if (levelupCounter < 0) {
    levelupCounter = defCounter;
    roads->increaseSpeed();
    stones->increaseSpeed();
  }
}

void ChipmunkMinigame::onRoadCompleted(std::string kind) {
  stones->highlightButton(kind);
  if (tutorialShown || !tutorial) return;
  // The hint stays on its stone while that stone is lit. currentBtn is weak, so it does not keep a
  // dropped stone alive.
  const auto current = currentBtn.lock();
  if (current && current->isLit) return;
  const auto stone = stones->button(kind);
  if (!stone || !stone->isLit) return;
  currentBtn = stone;
  tutorial->pointTo({stone->x(), stone->y() + HINT_BELOW});
}

void ChipmunkMinigame::onStoneClicked(std::string kind) {
  scoreUpdated.dispatch(TAP_POINTS);
  // A listener of the score may have called resetLevel, which leaves every scene pointer null.
  if (!roads) return;
  roads->resetRoad(kind);
  fireflies->highlightFireflies(kind);
  chipmunk->dance(kind);
  lights->setVisible(true);
  stopHint();
  // Nothing in this code clears the flag again, so the first tap also ends the hints for later
  // runs.
  tutorialShown = true;
  const auto stone = stones->button(kind);
  for (const auto& trail : trails) {
    if (trail->type != kind) continue;
    trail->doSteady();
    SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_STARS_MINIGAME,
                                {.volume = STARS_VOLUME, .allowMultiple = true});
    trail->setPosition(stone->x(), stone->y());
    // Maps a random value from 0..1 to -30..30, so that trails do not all end at one point: 0.75
    // gives 0.5 × 30 = 15, and the trail ends at x = 691 + 15 = 706.
    const double a = (random() * 2 - 1) * TRAIL_SPREAD;
    const double b = (random() * 2 - 1) * TRAIL_SPREAD;
    rt::tween::to(
        trail, TRAIL_TIME,
        {{"x", &rt::Emitter::x, &rt::Emitter::setX, TRAIL_END.x + a},
         {"y", &rt::Emitter::y, &rt::Emitter::setY, TRAIL_END.y + b}},
        {.ease = rt::ease::sineIn, .onComplete = {trail, [raw = trail.get()] { raw->doBlast(); }}});
  }
}

void ChipmunkMinigame::onStoneDisabled(std::string) {
  healthLost.dispatch();
  if (!roads) return;
  // Makes updateGame return early, so the freeze uses up none of the level-up period.
  stopped = true;
  stopHint();
  // Needed here because chipmunk->stop sends no danceFinished, the signal that otherwise turns the
  // lights off.
  lights->setVisible(false);
  roads->pause();
  stones->stop();
  chipmunk->stop();
  rt::anim::delayedCall(FREEZE_TIME, {rt::self(this), &ChipmunkMinigame::play});
}

void ChipmunkMinigame::play() {
  stopped = false;
  if (stones) stones->resume();
}

void ChipmunkMinigame::onDanceFinished() {
  if (lights) lights->setVisible(false);
}

bool ChipmunkMinigame::isHintShowing() const {
  return tutorial && tutorial->isShowing;
}

void ChipmunkMinigame::stopHint() {
  if (isHintShowing()) tutorial->stopTutorial();
}

void ChipmunkMinigame::holdSteps(bool held) {
  if (!levelStarted) return;
  roads->holdSteps(held);
  stones->holdSteps(held);
  chipmunk->holdSteps(held);
  fireflies->holdSteps(held);
  if (held) {
    rt::anim::pauseDelayedCallsOf(rt::self(this));
    lights->pause();
  } else {
    rt::anim::resumeDelayedCallsOf(rt::self(this));
    lights->resume();
  }
}

void ChipmunkMinigame::pause() {
  GenericMinigameLevel::pause();
  holdSteps(true);
}

void ChipmunkMinigame::resume() {
  GenericMinigameLevel::resume();
  holdSteps(false);
}

void ChipmunkMinigame::resetLevel() {
  if (!levelStarted) return;
  stopHint();
  levelResetting = true;
  levelStarted = false;
  isPaused = false;
  // A freeze may still be pending; left alone, its call would run in the next run and could cut
  // short a new freeze.
  rt::anim::killDelayedCallsTo(rt::self(this), &ChipmunkMinigame::play);
  // Listeners are removed before the parts are reset, so that nothing sent during the teardown
  // reaches this level.
  roads->roadCompleted.removeAll();
  roads->reset();
  chipmunk->danceFinished.removeAll();
  stones->stoneClicked.removeAll();
  stones->stoneDisabled.removeAll();
  stones->reset();
  // The calls with an arrow above reset the objects themselves; these only let go of the level's
  // pointers to them.
  roads.reset();
  stones.reset();
  chipmunk.reset();
  fireflies.reset();
  lights.reset();
  renderer.reset();
  trails.clear();
  currentBtn.reset();
}
