#include "levels/minigames/ponyminigame/Hammer.h"

#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"

Hammer::Hammer(rt::CreateKey) : view(AssetFactory::getAsset("ponygame.hammer_view")) {
  addChild(view);
  idle = requireChild(*view, "idle", "Hammer");
  action = requireChild(*view, "action", "Hammer");
  idle->setVisible(false);
  action->setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

std::shared_ptr<Hammer> Hammer::self() {
  return std::static_pointer_cast<Hammer>(shared_from_this());
}

void Hammer::doAction() {
  if (isActive) return;
  isActive = true;
  idle->setVisible(true);
  rt::anim::delayedCall(LAND_DELAY, {self(), &Hammer::land});
}

void Hammer::land() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_HAMMER, {.allowMultiple = true});
  idle->setVisible(false);
  action->setVisible(true);
  hitAction.dispatch();
  rt::anim::delayedCall(REST_DELAY, {self(), &Hammer::rest});
}

void Hammer::rest() {
  action->setVisible(false);
  isActive = false;
}
