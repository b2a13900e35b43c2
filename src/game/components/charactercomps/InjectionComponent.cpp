/*
 * Lets each use of the syringe treat one wound, with injected_ blocking further calls until reset
 * and woundsLeft_ counting down to the quest.
 */
#include "components/charactercomps/InjectionComponent.h"

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

void InjectionComponent::init() {
  for (auto& clip : numbered("wound_"))
    wounds_.push_back({std::move(clip), "wound_" + std::to_string(wounds_.size()), false});
  // Without wounds the loop in doInjection never counts down, so no quest is reported.
  woundsLeft_ = static_cast<int>(wounds_.size());
}

ToolContact::Answer InjectionComponent::doInjection(rt::Point point) {
  if (injected_) return std::nullopt;
  for (auto& wound : wounds_) {
    if (wound.healed || !ToolContact::shapeTest(*wound.clip, point)) continue;
    rt::tween::to(wound.clip, 0.5, {{"alpha", 0}}, {.ease = rt::ease::sineIn});
    burstOn(*wound.clip, 0.6);
    wound.healed = true;
    injected_ = true;
    injectionDone.dispatch(wound.id);
    if (--woundsLeft_ == 0) report(QuestEnum::QUEST_INJECTION);
    return ToolContact::snapPoint(*wound.clip);
  }
  return std::nullopt;
}
