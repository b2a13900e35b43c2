/*
 * Steps a level through its states in the order they were added and reports when it ends.
 */
#include "levels/GenericLevel.h"

#include "levels/LevelsEnum.h"

GenericLevel::GenericLevel(rt::CreateKey) {}

void GenericLevel::show() {
  setVisible(true);
}

void GenericLevel::hide() {
  setVisible(false);
}

void GenericLevel::update(double time) {
  fsm.update(time);
}

void GenericLevel::endLevel() {
  // Cleared before the dispatch, so a listener that restarts the level does not have its start
  // undone.
  started = false;
  nextState = 0;
  completed.dispatch(true, type);
}

void GenericLevel::startLevel() {
  started = true;
  nextState = 0;
  if (!states_.empty()) fsm.changeState(states_.front());
  nextState = 1;
}

void GenericLevel::goToNextState() {
  // With three states the index stops at 3 and further calls do nothing.
  if (nextState < 0 || static_cast<std::size_t>(nextState) >= states_.size()) return;
  fsm.changeState(states_[static_cast<std::size_t>(nextState)]);
  ++nextState;
}

void GenericLevel::initLevel() {
  type = LevelsEnum::LEVEL_TYPE_GENERIC;
}

void GenericLevel::addState(std::shared_ptr<rt::State> state) {
  states_.push_back(std::move(state));
}

void GenericLevel::resetLevel() {}
