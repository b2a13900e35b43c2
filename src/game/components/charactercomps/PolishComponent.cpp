/*
 * Polishes one hoof per use: polishedThisUse_ holds off further calls until reset, and remaining_
 * counts down to the quest.
 */
#include "components/charactercomps/PolishComponent.h"

#include <utility>

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

PolishComponent::PolishComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                 std::vector<std::shared_ptr<rt::Clip>> magnification)
    : ConditionComponent(key, std::move(clip)), magnification_(std::move(magnification)) {}

void PolishComponent::init() {
  for (auto& clip : numbered("hooves_"))
    hooves_.push_back({std::move(clip), false});
  remaining_ = static_cast<int>(hooves_.size());
  tutHotspot_ = hintTarget("polishTutHotspot");
}

ToolContact::Answer PolishComponent::polishHooves(rt::Point, const rt::DisplayObject& hotspot) {
  if (polishedThisUse_) return std::nullopt;
  for (auto& hoof : hooves_) {
    if (hoof.healed || !hoof.clip->hitTestObject(hotspot)) continue;
    rt::tween::to(hoof.clip, 0.5, {{"autoAlpha", 0}}, {.delay = 1, .ease = rt::ease::sineIn});
    // Marked at once, not when the fade ends 1.5 s later, so the next use passes on to another
    // hoof that the hotspot meets.
    hoof.healed = true;
    polishedThisUse_ = true;
    const auto at = ToolContact::snapPoint(*hoof.clip);
    // Each hoof is counted once; with no hooves the loop never gets here and nothing is reported.
    if (--remaining_ == 0) report(QuestEnum::QUEST_HOOVES);
    return at;
  }
  return std::nullopt;
}
