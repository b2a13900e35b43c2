/*
 * Waves the mole's paws with three back-to-back tweens and dispatches startedHiding from a delayed
 * call as the last one ends.
 */
#include "levels/minigames/bunnyminigame/Mole.h"

#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

Mole::Mole() : view(AssetFactory::getAsset(VIEW)), paws(view->getChildByName("paws")) {
  addChild(view);
  paws->setVisible(false);
}

void Mole::showPaws() {
  paws->setVisible(true);
  const auto ease = rt::ease::sineInOut;
  rt::tween::to(paws, 0.2, {{"rotation", -8}}, {.ease = ease});
  rt::tween::to(paws, 0.4, {{"rotation", 8}}, {.delay = 0.2, .ease = ease});
  rt::tween::to(paws, 0.2, {{"rotation", 0}}, {.delay = 0.6, .ease = ease});
  const auto me = rt::self(this);
  // The tweens take 0.2 + 0.4 + 0.2 = 0.8 s, which equals WAVE_TIME; change one and the other must
  // follow.
  rt::anim::delayedCall(WAVE_TIME, {me, [raw = me.get()] {
                                      raw->startedHiding.dispatch(
                                          std::static_pointer_cast<Mole>(raw->shared_from_this()));
                                    }});
}

void Mole::reset() {
  rt::tween::killTweensOf(paws);
  paws->setRotation(0);
}

// The tweens belong to the paws and the delayed call to the mole, so both are held to keep the
// signal at the end of the wave.
void Mole::pause() {
  rt::tween::pauseTweensOf(paws);
  rt::anim::pauseDelayedCallsOf(weak_from_this());
}

void Mole::resume() {
  rt::tween::resumeTweensOf(paws);
  rt::anim::resumeDelayedCallsOf(weak_from_this());
}
