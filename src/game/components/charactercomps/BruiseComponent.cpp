/*
 * Heals the eye on the first contact that passes the shape test; healed_ is set before the signals
 * go out, so a listener that calls doHeal again gets no answer.
 */
#include "components/charactercomps/BruiseComponent.h"

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

void BruiseComponent::init() {
  eye_ = part("eyeHotspot");
  fixedEye_ = part("fixedEye");
}

ToolContact::Answer BruiseComponent::doHeal(rt::Point point) {
  if (healed_ || !ToolContact::shapeTest(*eye_, point)) return std::nullopt;
  healed_ = true;
  rt::tween::to(fixedEye_, 0.5, {{"autoAlpha", 1}}, {.ease = rt::ease::sineIn});
  report(QuestEnum::QUEST_DISINFECTION);
  bruiseHealed.dispatch();
  bruiseDone.dispatch(BRUISE_ID);
  burstOn(*eye_, 1.5);
  return ToolContact::snapPoint(*eye_);
}
