#include "mobile/ui/buttons/PlayBtn.h"

#include "mobile/utils/AssetFactory.h"

PlayBtn::PlayBtn() : GenericButton(AssetFactory::getAsset("ui.play_button_view")) {}
