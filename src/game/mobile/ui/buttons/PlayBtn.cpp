/*
 * Puts the play picture into a GenericButton, keeping the base's scale and spammable defaults.
 */
#include "mobile/ui/buttons/PlayBtn.h"

#include "mobile/utils/AssetFactory.h"

PlayBtn::PlayBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.play_button_view")) {}
