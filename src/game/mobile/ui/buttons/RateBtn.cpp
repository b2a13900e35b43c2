/*
 * Puts the rate picture into a GenericButton at interface scale, with input restored before each
 * report.
 */
#include "mobile/ui/buttons/RateBtn.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"

RateBtn::RateBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.rate_app_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
}
