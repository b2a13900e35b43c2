/*
 * Counts the hammer swings that land and shows the picture numbered with that count, from 0 for
 * the whole block to 3 for the broken one.
 */
#include "components/charactercomps/IcebergComponent.h"

#include <string>

#include "data/QuestEnum.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

void IcebergComponent::init() {
  const auto iceberg = containerPart("iceberg");
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const std::string name = "ice_" + std::to_string(i);
    pictures_[i] = requireChild(*iceberg, name, "IcebergComponent");
  }
  area_ = part("iceHotspot");
  tutHotspot_ = hintTarget("iceTutHotspot");
  showIce(0);
}

bool IcebergComponent::breakIce(const rt::DisplayObject& hotspot, bool canBreak) {
  if (broken_ || !canBreak || !area_->hitTestObject(hotspot)) return false;
  ++hits_;
  rt::anim::delayedCall(0, {rt::self(this), &IcebergComponent::showIce, hits_});
  // broken_ turns away later swings, so the count stops at 3 and the quest is reported once.
  if (hits_ == HITS_NEEDED) {
    broken_ = true;
    complete_ = true;
    report(QuestEnum::QUEST_ICEBERG);
  }
  return true;
}

void IcebergComponent::showIce(int stage) {
  // One picture shows for stages 0 to 3; another number would hide them all.
  for (std::size_t i = 0; i < pictures_.size(); ++i)
    pictures_[i]->setVisible(static_cast<int>(i) == stage);
}
