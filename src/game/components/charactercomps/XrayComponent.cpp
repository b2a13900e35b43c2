/*
 * Tracks which bone areas have been x-rayed and how many bones are still to be fixed. Both canXray
 * and doXray look a point up through boneAt; doXray marks the area it finds, so the next lookup
 * passes over it to one lying beneath. completeXray then fades that bone's mark and counts down.
 */
#include "components/charactercomps/XrayComponent.h"

#include <string>
#include <utility>

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

XrayComponent::XrayComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                             std::vector<std::shared_ptr<rt::Clip>> views,
                             std::vector<std::shared_ptr<rt::DisplayObject>> hotspots)
    : ConditionComponent(key, std::move(clip)),
      views_(std::move(views)),
      remaining_(static_cast<int>(views_.size())) {
  for (auto& hotspot : hotspots)
    bones_.push_back({std::move(hotspot), false});
}

std::optional<std::size_t> XrayComponent::boneAt(rt::Point point) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (!bones_[i].xrayed && ToolContact::shapeTest(*bones_[i].hotspot, point)) return i;
  return std::nullopt;
}

bool XrayComponent::canXray(rt::Point point) {
  const auto bone = boneAt(point);
  if (bone) current_ = static_cast<int>(*bone);
  return bone.has_value();
}

ToolContact::Answer XrayComponent::doXray(rt::Point point) {
  const auto index = boneAt(point);
  if (!index) return std::nullopt;
  auto& bone = bones_[*index];
  bone.xrayed = true;
  lastXrayed_ = static_cast<int>(*index);
  xrayDone.dispatch(bone.hotspot->id());
  return ToolContact::snapPoint(*bone.hotspot);
}

void XrayComponent::completeXray() {
  if (lastXrayed_ >= 0) {
    if (const auto mark = character->getChildByName("fracture_" + std::to_string(lastXrayed_)))
      rt::tween::to(mark, 0.6, {{"autoAlpha", 0}}, {.ease = rt::ease::sineOut});
    lastXrayed_ = -1;
  }
  // With two views the counter goes 2, 1, 0, and the second call reports; a third makes it −1 and
  // returns here.
  if (--remaining_ != 0) return;
  report(QuestEnum::QUEST_XRAY);
  bonesFixed_ = true;
}
