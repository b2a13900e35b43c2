#include "levels/GenericMinigameLevel.h"

#include "states/levelstates/ExitState.h"
#include "states/levelstates/MinigameState.h"

GenericMinigameLevel::GenericMinigameLevel(rt::CreateKey key) : GenericLevel(key) {
  type = "minigame";
}

void GenericMinigameLevel::buildStates() {
  addState(std::make_shared<MinigameState>(
      std::static_pointer_cast<GenericMinigameLevel>(shared_from_this())));
  addState(std::make_shared<ExitState>(self()));
}

// Unlike the base, it keeps `started` and reports the game's own outcome.
void GenericMinigameLevel::endLevel() {
  nextState = 0;
  completed.dispatch(gameComplete, "minigame");
}

void GenericMinigameLevel::update(double time) {
  GenericLevel::update(time);
  if (started && !isInternallyPaused) updateGame(time);
}

void GenericMinigameLevel::restartMinigame() {
  fsm.changeState(fsm.current());
}

void GenericMinigameLevel::pause() {
  isInternallyPaused = true;
}

void GenericMinigameLevel::resume() {
  isInternallyPaused = false;
}
