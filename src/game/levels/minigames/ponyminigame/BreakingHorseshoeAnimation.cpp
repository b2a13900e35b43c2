/*
 * Plays a strip of numbered pictures by having showAnim schedule itself with the next index until
 * the frames run out, then fades the whole object.
 */
#include "levels/minigames/ponyminigame/BreakingHorseshoeAnimation.h"

#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

BreakingHorseshoeAnimation::BreakingHorseshoeAnimation(rt::CreateKey)
    : view(AssetFactory::getAsset("ponygame.bereaking_horseshoe_view")) {
  addChild(view);
  frames = numberedChildren(*view, "anim_");
  for (const auto& frame : frames)
    frame->setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

// With three frames, showAnim(0) shows them at 0, 0.08 and 0.16 s and starts the fade at 0.24 s.
// The end case returns before the hiding loop, so the last frame stays visible while it fades.
void BreakingHorseshoeAnimation::showAnim(int frame) {
  const auto self = rt::self(this);
  if (static_cast<std::size_t>(frame) >= frames.size()) {
    rt::tween::to(self, 0.2, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
    return;
  }
  for (const auto& f : frames)
    f->setVisible(false);
  frames[static_cast<std::size_t>(frame)]->setVisible(true);
  rt::anim::delayedCall(FRAME_TIME, {self, &BreakingHorseshoeAnimation::showAnim, frame + 1});
}
