#include "levels/minigames/ponyminigame/Curtain.h"

#include <stdexcept>

#include "mobile/utils/AssetFactory.h"

Curtain::Curtain() : view(AssetFactory::getAsset("ponygame.curtains_view")) {
  addChild(view);
  opened = view->getChildByName("opened");
  closed = view->getChildByName("closed");
  if (!opened || !closed) throw std::logic_error("ponygame.curtains_view lacks opened or closed");
  closeCurtains();
  // A press on the curtain reaches the shoe coming out from under it.
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Curtain::openCurtains() {
  opened->setVisible(true);
  closed->setVisible(false);
}

void Curtain::closeCurtains() {
  opened->setVisible(false);
  closed->setVisible(true);
}
