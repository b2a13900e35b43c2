/*
 * Shrinks the gallery picture and its hit area, leaving the button's own scale to callers.
 */
#include "mobile/ui/buttons/GalleryBtn.h"

#include "mobile/utils/AssetFactory.h"

GalleryBtn::GalleryBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.gallery_button_view")) {
  setViewScale(0.6);
}
