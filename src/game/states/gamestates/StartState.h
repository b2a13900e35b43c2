#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class MossmendGame;

// The cover: its background, the title and the cover music, which it starts only when it is not
// already playing so that it runs on unbroken across the cover, the map and the gallery.
class StartState : public rt::State {
 public:
  static constexpr double TITLE_Y = 260;
  // The title's x from the left edge of the centred 1024-wide area.
  static constexpr double TITLE_X = 940;

  explicit StartState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;

  // The play and gallery buttons' handlers.
  void gotoLevelSelect();
  void gotoGallery();

 private:
  std::weak_ptr<MossmendGame> game_;
};
