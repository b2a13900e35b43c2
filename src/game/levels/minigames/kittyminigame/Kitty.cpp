/*
 * Swaps the cat between three looks, of which one shows at a time, and moves from look to look by
 * delayed calls. canInteract is true only in the air; KittyMinigame hands it to the balloon pool
 * every frame, so it decides when balloons can pop.
 */
#include "levels/minigames/kittyminigame/Kitty.h"

#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

Kitty::Kitty() : view(AssetFactory::getAsset(VIEW)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  addChild(view);
  view->getChildByName("hotspot")->setVisible(false);
  showIdle();
}

void Kitty::showOnly(const char* look) {
  for (const char* name : {"idle", "action", "burned"})
    view->getChildByName(name)->setVisible(std::string_view(name) == look);
}

void Kitty::showIdle() {
  showOnly("idle");
  canInteract = false;
  isBurned = false;
}

void Kitty::showAction() {
  const auto sfx = SoundBootstrap::sfx();
  if (!sfx->isPlaying(SoundBootstrap::SOUND_CAT_JUMP))
    sfx->play(SoundBootstrap::SOUND_CAT_JUMP, {.allowMultiple = true});
  showOnly("action");
  canInteract = true;
  isBurned = false;
}

void Kitty::doInteraction() {
  const auto me = rt::self(this);
  // Calls left from an earlier jump must go first: a landing due from it would otherwise cut the
  // new jump short.
  rt::anim::killDelayedCallsTo(me, &Kitty::showIdle);
  rt::anim::killDelayedCallsTo(me, &Kitty::showAction);
  showIdle();
  rt::anim::delayedCall(TAKE_OFF, {me, &Kitty::showAction});
  rt::anim::delayedCall(TAKE_OFF + AIR_TIME, {me, &Kitty::showIdle});
}

void Kitty::burnKitty() {
  const auto me = rt::self(this);
  // The landing of the jump that hit the bomb is still pending, and would end the burn within 0.25
  // s instead of 1.5 s.
  rt::anim::killDelayedCallsTo(me, &Kitty::showIdle);
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_CAT_HURT, {.allowMultiple = true});
  showOnly("burned");
  canInteract = false;
  isBurned = true;
  rt::anim::delayedCall(BURN_TIME, {me, &Kitty::showIdle});
}

std::shared_ptr<rt::DisplayObject> Kitty::getHotspot() const {
  return view->getChildByName("hotspot");
}
