#pragma once

#include <memory>
#include <string>

#include "runtime/fsm/State.h"

class MossmendGame;
class SavedPetsGallery;

// The gallery screen. Promises:
// - its background and the saved-pets gallery, whose first press of an unlocked picture plays
//   that level;
// - the mirrored next button bottom left as the way back, settings top right
//   and one random thumbnail top left;
// - back leads to the map when the gallery was entered from it, else to the cover;
// - seeing the gallery ends the map's gallery hint for good, once the map has shown it;
// - leaving clears its layers, hides every shared button and drops every listener of the next
//   button.
class GalleryState : public rt::State, public std::enable_shared_from_this<GalleryState> {
 public:
  static constexpr double MARGIN = 10;
  // The back button's centre above the bottom edge.
  static constexpr double BACK_RISE = 70;

  explicit GalleryState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;

  // The back button: the map when the gallery was entered from it, else the cover.
  void changeState();
  // A picture pressed: plays that level.
  void selectLevel(const std::string& levelID);

  // The scene of the current visit, built anew on every entry.
  std::shared_ptr<SavedPetsGallery> gallery;

 private:
  void placeButtons();

  std::weak_ptr<MossmendGame> game_;
};
