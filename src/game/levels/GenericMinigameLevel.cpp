/*
 * Runs a minigame's frames, pauses and rule draws on top of GenericLevel. A frame passes the
 * started and paused checks, then the base update, and then reaches updateGame. Draws go through
 * one replaceable function, and the pieces built by the game reach it through rulesSource, so they
 * follow a source set later.
 */
#include "levels/GenericMinigameLevel.h"

#include "components/tutorial/Tutorial.h"
#include "levels/LevelsEnum.h"
#include "runtime/device/Random.h"
#include "runtime/lifetime/Self.h"
#include "states/levelstates/ExitState.h"
#include "states/levelstates/MinigameState.h"

GenericMinigameLevel::GenericMinigameLevel(rt::CreateKey key)
    : GenericLevel(key), random_([] { return rt::random(rt::RandomStream::Gameplay); }) {
  type = LevelsEnum::LEVEL_TYPE_MINIGAME;
}

void GenericMinigameLevel::buildStates() {
  addState(std::make_shared<MinigameState>(rt::self(this)));
  addState(std::make_shared<ExitState>(rt::self(this)));
}

// Unlike the base, it keeps `started` and reports the game's own outcome.
void GenericMinigameLevel::endLevel() {
  // The game must set gameComplete before it ends; the flag starts false, so an untouched one
  // reports a loss.
  nextState = 0;
  completed.dispatch(gameComplete, LevelsEnum::LEVEL_TYPE_MINIGAME);
}

void GenericMinigameLevel::update(double time) {
  if (!started || isPaused) return;
  // The flags are tested once per frame, so a pause set inside the base update takes effect from
  // the next frame.
  GenericLevel::update(time);
  updateGame(time);
}

void GenericMinigameLevel::restartMinigame() {
  fsm.changeState(fsm.current());
}

void GenericMinigameLevel::pause() {
  isInternallyPaused = true;
  isPaused = true;
  tutorialShown = true;
  tutorialShown2 = true;
  // The hand is null until prepareTutorial has run, and a pause may come earlier.
  if (tutorial) tutorial->stopTutorial();
}

// The hand is art, so it waits for the first run instead of the level's construction.
void GenericMinigameLevel::prepareTutorial() {
  if (!tutorial) tutorial = Tutorial::create();
}

void GenericMinigameLevel::resume() {
  isInternallyPaused = false;
  isPaused = false;
}

void GenericMinigameLevel::setRandomSource(RandomSource source) {
  random_ = std::move(source);
}

double GenericMinigameLevel::random() const {
  return random_();
}

GenericMinigameLevel::RandomSource GenericMinigameLevel::rulesSource() {
  return [level = std::weak_ptr<GenericLevel>(rt::self(this))] {
    // The source is looked up at each draw. Once the level is gone a piece gets 0.0, still inside
    // the range [0, 1).
    const auto held = std::static_pointer_cast<GenericMinigameLevel>(level.lock());
    return held ? held->random() : 0.0;
  };
}
