/*
 * Runs a strike as a chain of delayed calls, doAction to land to rest, showing the raised picture,
 * then the landed one, then neither. isActive spans the whole chain, 0.35 s in all, and blocks a
 * second one.
 */
#include "levels/minigames/ponyminigame/Hammer.h"

#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

Hammer::Hammer(rt::CreateKey) : view(AssetFactory::getAsset("ponygame.hammer_view")) {
  addChild(view);
  idle = requireChild(*view, "idle", "Hammer");
  action = requireChild(*view, "action", "Hammer");
  idle->setVisible(false);
  action->setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Hammer::doAction() {
  if (isActive) return;
  isActive = true;
  idle->setVisible(true);
  rt::anim::delayedCall(LAND_DELAY, {rt::self(this), &Hammer::land});
}

void Hammer::land() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_HAMMER, {.allowMultiple = true});
  idle->setVisible(false);
  action->setVisible(true);
  // Listeners run while isActive is still true, so a doAction call made from one is ignored.
  hitAction.dispatch();
  rt::anim::delayedCall(REST_DELAY, {rt::self(this), &Hammer::rest});
}

void Hammer::rest() {
  action->setVisible(false);
  isActive = false;
}
