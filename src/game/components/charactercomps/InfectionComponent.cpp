/*
 * Wears spots away rub by rub and judges them on the same call, so the quest goes out once the
 * last spot is down to half alpha, without waiting for its fade.
 */
#include "components/charactercomps/InfectionComponent.h"

#include <algorithm>

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

namespace {
constexpr double RUB = 0.1;
constexpr double CLEAN = 0.5;
}  // namespace

void InfectionComponent::init() {
  for (auto& clip : numbered("infection_"))
    spots_.push_back({std::move(clip), "infection_" + std::to_string(spots_.size()), false});
}

void InfectionComponent::doHeal(rt::Point point) {
  if (healed_) return;
  // With no spots this stays true, and the first call reports the quest.
  bool allClean = true;
  for (auto& spot : spots_) {
    const auto& clip = spot.clip;
    if (clip->alpha() > 0 && ToolContact::shapeTest(*clip, point)) {
      clip->setAlpha(std::max(0.0, clip->alpha() - RUB));
      // At exactly half alpha a spot is clean, so it fades too rather than staying half seen.
      if (clip->alpha() <= CLEAN && !spot.isBeingCleaned) {
        // Rubs still land while the spot fades; the flag keeps them from starting the tween and
        // burst again.
        rt::tween::to(clip, 0.5, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
        burstOn(*clip);
        spot.isBeingCleaned = true;
      }
    }
    if (clip->alpha() > CLEAN)
      allClean = false;
    else
      disinfectionDone.dispatch(spot.id);
  }
  if (!allClean) return;
  healed_ = true;
  report(QuestEnum::QUEST_DISINFECTION);
  complete_ = true;
}
