/*
 * Puts the for-parents picture into a GenericButton at interface scale; spammable turns its input
 * on before each report.
 */
#include "mobile/ui/buttons/ForParentsBtn.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"

ForParentsBtn::ForParentsBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.for_parents_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
}
