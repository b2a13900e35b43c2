#pragma once

#include <memory>
#include <string>

#include "runtime/fsm/State.h"

class MossmendGame;

// The map screen: the cover music carries on, a chosen level is flown to and then played, and
// leaving marks that the gallery was entered from the map.
class LevelSelectState : public rt::State {
 public:
  explicit LevelSelectState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;

  // The back button and the gallery button; both do nothing once a level has been chosen.
  void changeState();
  void gotoGallery();
  // A reachable level chosen on the map, at (x, y) in map units, of the map type tag given.
  void selectLevel(const std::string& levelID, double x, double y, const std::string& type);
  // The helicopter has landed at the chosen level.
  void changeStateToPlay();

 private:
  std::weak_ptr<MossmendGame> game_;
  bool helicopterMoving = false;
};
