#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/GenericComponent.h"
#include "levels/gallery/GalleryItem.h"
#include "levels/gallery/GalleryPetItem.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The gallery's scene: a blinking girl, the six pets in the outfits saved for them and the five
// minigames, each picture unlocked once its level is completed. Promises:
// - built whole from the saved record when made; a record without an entry for a level counts
//   it not completed, a pet without a saved outfit wears none (the hair styles their first look);
// - itemPressed relays the first press of each unlocked picture with its level id.
class SavedPetsGallery : public rt::Container, public rt::TwoStep {
 public:
  static constexpr int GIRL_X = 188;
  static constexpr int GIRL_Y = 178;

  explicit SavedPetsGallery(rt::CreateKey) {}

  const char* className() const override { return "SavedPetsGallery"; }

  const std::vector<std::shared_ptr<GalleryPetItem>>& pets() const { return pets_; }
  const std::vector<std::shared_ptr<GalleryItem>>& games() const { return games_; }

  rt::Signal<const std::string&> itemPressed;

 private:
  void init() override;
  void relay(const std::string& levelID);

  std::shared_ptr<rt::Clip> girl_;
  std::shared_ptr<GenericComponent> girlBlinker_;
  std::vector<std::shared_ptr<GalleryPetItem>> pets_;
  std::vector<std::shared_ptr<GalleryItem>> games_;
};
