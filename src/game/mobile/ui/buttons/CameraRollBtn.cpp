/*
 * Puts the camera roll picture into a GenericButton, sized by INTERFACE_SCALE, with input back on
 * before each report.
 */
#include "mobile/ui/buttons/CameraRollBtn.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"

CameraRollBtn::CameraRollBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.camera_roll_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
}
