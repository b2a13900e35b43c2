/*
 * Turns the first touch of the polish tool into one delayed fade-in, one quest report and one snap
 * point, with done_ refusing every later call.
 */
#include "components/charactercomps/TeethPolishComponent.h"

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

void TeethPolishComponent::init() {
  fixedMouth_ = part("fixedMouth");
  tutHotspot_ = hintTarget("polishTutHotspot");
}

ToolContact::Answer TeethPolishComponent::polishHooves(rt::Point,
                                                       const rt::DisplayObject& hotspot) {
  if (done_ || !fixedMouth_->hitTestObject(hotspot)) return std::nullopt;
  rt::tween::to(fixedMouth_, 0.5, {{"autoAlpha", 1}}, {.delay = 1, .ease = rt::ease::sineIn});
  // Set ahead of the report, so a call made while the report is being handled is already refused.
  done_ = true;
  const auto at = ToolContact::snapPoint(*fixedMouth_);
  report(QuestEnum::QUEST_POLISH);
  return at;
}
