#include "mobile/ui/buttons/GalleryBtn.h"

#include "mobile/utils/AssetFactory.h"

GalleryBtn::GalleryBtn() : GenericButton(AssetFactory::getAsset("ui.gallery_button_view")) {
  setViewScale(0.6);
}
