#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/GenericLevel.h"
#include "runtime/lifetime/Singleton.h"
#include "runtime/signal/Signal.h"

// Holds the levels for the run and runs the current one.
// Promises:
// - one instance for the run, reached by getInstance(); tests drop it through rt::resetAll();
// - setLevel with an id no level carries keeps the current level;
// - every start of a level reports its end once through levelCompleted(id, success, type);
// - leaving a level early leaves its working state current, to be exited at its next start.
class LevelManager {
 public:
  explicit LevelManager(rt::SingletonKey) {}
  static std::shared_ptr<LevelManager> getInstance();

  void setLevels(std::vector<std::shared_ptr<GenericLevel>> levels);
  void setLevel(const std::string& id);
  void startLevel();
  void update(double time);
  void exitCurrentLevel();
  void deactivate();
  void activate();

  const std::shared_ptr<GenericLevel>& currentLevel() const { return currentLevel_; }
  const std::vector<std::shared_ptr<GenericLevel>>& levels() const { return levels_; }

  // (id, success, type)
  rt::Signal<std::string, bool, std::string> levelCompleted;

 private:
  void onLevelComplete(bool success, std::string type);

  std::shared_ptr<GenericLevel> currentLevel_;
  std::vector<std::shared_ptr<GenericLevel>> levels_;
};
