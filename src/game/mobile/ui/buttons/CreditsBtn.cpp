/*
 * Puts the credits picture into a GenericButton at interface scale, pressable again before each
 * report.
 */
#include "mobile/ui/buttons/CreditsBtn.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"

CreditsBtn::CreditsBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.credits_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
}
