#pragma once

#include <memory>
#include <string>

#include "runtime/fsm/State.h"

class MossmendGame;

// The gallery screen: its background, the end of the map's gallery hint once the gallery has
// been seen, and the way back to wherever it was entered from.
class GalleryState : public rt::State {
 public:
  explicit GalleryState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;

  // The back button: the map when the gallery was entered from it, else the cover.
  void changeState();
  // A picture pressed: plays that level.
  void selectLevel(const std::string& levelID);

 private:
  std::weak_ptr<MossmendGame> game_;
};
