/*
 * Hides the droppings in wrapPoop and leaves the burst and the quest to a separate endPoop call.
 */
#include "components/charactercomps/PoopComponent.h"

#include "data/QuestEnum.h"

void PoopComponent::init() {
  poop_ = part("poopHotspot");
  tutHotspot_ = hintTarget("poopTutHotspot");
  mouth_ = part("mouthHotspot");
  for (std::size_t i = 0; i < pooplets_.size(); ++i)
    pooplets_[i] = part("pooplet_" + std::to_string(i));
}

ToolContact::Answer PoopComponent::wrapPoop(rt::Point point) {
  if (healed_ || !ToolContact::shapeTest(*poop_, point)) return std::nullopt;
  for (const auto& pooplet : pooplets_)
    pooplet->setVisible(false);
  // poop_ itself is not hidden here, so this flag is what keeps a second touch from answering.
  healed_ = true;
  return ToolContact::snapPoint(*poop_);
}

void PoopComponent::endPoop() {
  burstOn(*mouth_);
  report(QuestEnum::QUEST_POOP);
}
