/*
 * Puts the more-games picture into a GenericButton at interface scale, its input turned on before
 * each report.
 */
#include "mobile/ui/buttons/MoreGamesBtn.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"

MoreGamesBtn::MoreGamesBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.more_games_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
}
