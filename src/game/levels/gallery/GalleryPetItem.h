#pragma once

#include <memory>
#include <string>

#include "components/GenericComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "levels/gallery/GalleryItem.h"

// A cured pet's picture: inside "unlocked" it blinks and wears the outfit saved for it, with the
// same outfit clips and item numbers as the pet's healthy look, so a saved index shows the same
// clothes. The pony and the chipmunk wear hair styles, the others ties.
class GalleryPetItem : public GalleryItem {
 public:
  using GalleryItem::GalleryItem;

  const char* className() const override { return "GalleryPetItem"; }

  void setClothing(int index) { clothing_->showItem(index); }
  void setAccesory(int index) { accesories_->showItem(index); }
  const GalleryComponent& clothing() const { return *clothing_; }
  const GalleryComponent& accesories() const { return *accesories_; }

  int nid = 0;

 protected:
  void init() override;

 private:
  std::shared_ptr<GalleryComponent> accesories_;
  std::shared_ptr<GalleryComponent> clothing_;
  std::shared_ptr<GenericComponent> blinker_;
};
