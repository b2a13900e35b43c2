/*
 * Finds both pictures once, then opens or closes by swapping their visibility, without animation;
 * each call sets both, so repeating it changes nothing.
 */
#include "levels/minigames/ponyminigame/Curtain.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"

Curtain::Curtain() : view(AssetFactory::getAsset("ponygame.curtains_view")) {
  addChild(view);
  opened = requireChild(*view, "opened", "Curtain");
  closed = requireChild(*view, "closed", "Curtain");
  closeCurtains();
}

void Curtain::openCurtains() {
  opened->setVisible(true);
  closed->setVisible(false);
}

void Curtain::closeCurtains() {
  opened->setVisible(false);
  closed->setVisible(true);
}
