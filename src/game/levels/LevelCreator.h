#pragma once

#include <memory>
#include <vector>

#include "levels/GenericLevel.h"

// Builds the eleven levels once, in play order, when it is made. The care levels take their rows
// from LevelData, so the screen geometry must be known by then.
class LevelCreator {
 public:
  LevelCreator();

  const std::vector<std::shared_ptr<GenericLevel>>& getLevels() const { return levels_; }

 private:
  void addCareLevel(const char* id);
  template <class Minigame>
  void addMinigame(const char* id);

  std::vector<std::shared_ptr<GenericLevel>> levels_;
  int levelCounter = 0;
  int careIterator = 0;
};
