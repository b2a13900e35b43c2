/*
 * Picks a level by id, starts it, feeds it frames and passes its end on with the level's id added.
 * Leaving, pausing and resuming depend on the state the level is in, found by casting the current
 * state. Calls made with no current level do nothing or fall back to the animation clock.
 */
#include "levels/LevelManager.h"

#include "runtime/anim/Clock.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/MinigameState.h"

std::shared_ptr<LevelManager> LevelManager::getInstance() {
  return rt::Singleton<LevelManager>::instance();
}

void LevelManager::setLevels(std::vector<std::shared_ptr<GenericLevel>> levels) {
  // The current level is held separately, so it stays current even if the new list lacks it.
  levels_ = std::move(levels);
}

void LevelManager::setLevel(const std::string& id) {
  for (const auto& level : levels_)
    if (level->id() == id) {
      currentLevel_ = level;
      return;
    }
}

void LevelManager::startLevel() {
  if (!currentLevel_) return;
  // Reset comes first so that a replay starts from a cleared level.
  currentLevel_->resetLevel();
  currentLevel_->startLevel();
  // A subscription still waiting from an earlier start of this level is kept, not doubled.
  currentLevel_->completed.addOnce(getInstance(), &LevelManager::onLevelComplete);
}

void LevelManager::update(double time) {
  if (currentLevel_) currentLevel_->update(time);
}

void LevelManager::exitCurrentLevel() {
  if (!currentLevel_) return;
  const auto state = currentLevel_->fsm.current();
  if (!state) return;
  // A care state has its own early way out; other states get the ordinary exit.
  if (const auto care = std::dynamic_pointer_cast<CareState>(state))
    care->emergencyExit();
  else
    state->exit();
}

void LevelManager::deactivate() {
  const auto state = currentLevel_ ? currentLevel_->fsm.current() : nullptr;
  // With no level or no state the cast gives null, and the shared clock is paused instead.
  if (const auto minigame = std::dynamic_pointer_cast<MinigameState>(state))
    minigame->deactivate();
  else
    rt::anim::pauseAll();
}

void LevelManager::activate() {
  const auto state = currentLevel_ ? currentLevel_->fsm.current() : nullptr;
  // The state is looked up afresh, so this mirrors deactivate as long as the state has not changed
  // in between.
  if (const auto minigame = std::dynamic_pointer_cast<MinigameState>(state))
    minigame->activate();
  else
    rt::anim::resumeAll();
}

void LevelManager::onLevelComplete(bool success, std::string type) {
  levelCompleted.dispatch(currentLevel_ ? currentLevel_->id() : std::string(), success, type);
}
