#pragma once

#include <memory>

#include "runtime/fsm/State.h"

class MossmendGame;

// The cover. Promises:
// - the title with the play button under it and the gallery button right under that, in the
//   right-hand column; credits and for-parents top left, settings top right, one random
//   thumbnail bottom left; the registry's own listeners open their windows and pages;
// - the cover music starts only when it is not already playing, so it runs on unbroken across
//   the cover, the map and the gallery;
// - the gallery button keeps whatever scale the map last gave it;
// - leaving clears its layers, hides every shared button and drops the play and gallery
//   listeners still waiting, so a later press on another screen never leads off the cover.
class StartState : public rt::State, public std::enable_shared_from_this<StartState> {
 public:
  static constexpr double TITLE_Y = 260;
  // The right-hand column's x, from the left edge of the centred 1024-wide area.
  static constexpr double COLUMN_X = 940;
  static constexpr double PLAY_Y = 540;
  static constexpr double MARGIN = 10;

  explicit StartState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;

  // The play and gallery buttons' handlers.
  void gotoLevelSelect();
  void gotoGallery();

 private:
  void placeButtons();
  void leaveFor(const char* screenId);

  std::weak_ptr<MossmendGame> game_;
};
