/*
 * Melts frost and ice together under the blower, the frost's alpha alone deciding when both are
 * gone.
 */
#include "components/charactercomps/FrozenComponent.h"

#include <algorithm>

#include "components/ToolContact.h"
#include "data/QuestEnum.h"

namespace {
constexpr double MELT = 0.05;
constexpr double GONE_BELOW = 0.15;
}  // namespace

void FrozenComponent::init() {
  area_ = part("frostHotspot");
  frost_ = part("frost");
  iceberg_ = part("iceberg");
}

void FrozenComponent::doWipe(rt::Point point) {
  if (ToolContact::shapeTest(*area_, point)) {
    for (const auto& clip : {frost_, iceberg_})
      clip->setAlpha(std::max(0.0, clip->alpha() - MELT));
    // From alpha 1, sixteen calls leave about 0.2; the eighteenth, at about 0.1, is certain to
    // clear both.
    if (frost_->alpha() < GONE_BELOW) {
      frost_->setAlpha(0);
      iceberg_->setAlpha(0);
    }
  }
  if (!(frost_->alpha() > 0)) report(QuestEnum::QUEST_FROST);
}
