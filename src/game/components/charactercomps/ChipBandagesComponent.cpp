#include "components/charactercomps/ChipBandagesComponent.h"

#include <utility>

#include "components/charactercomps/DressingGlide.h"
#include "data/QuestEnum.h"

ChipBandagesComponent::ChipBandagesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                             std::array<std::string, PARTS> iconKeys,
                                             std::array<BandageList, PARTS> pieces)
    : ConditionComponent(key, std::move(clip)), iconKeys_(std::move(iconKeys)) {
  for (int i = 0; i < PARTS; ++i)
    pieces_[static_cast<std::size_t>(i)] =
        std::make_shared<BandageList>(std::move(pieces[static_cast<std::size_t>(i)]));
}

void ChipBandagesComponent::init() {
  hotspots_ = numbered("bandagesHotspot_");
  ghosts_ = numbered("ghostBandages_");
  for (const auto& hotspot : hotspots_)
    hotspot->setId(hotspot->name());
  for (const auto& ghost : ghosts_) {
    ghost->setId(ghost->name());
    ghost->setVisible(false);
  }
  container_ = containerPart("bandagesContainer");
}

bool ChipBandagesComponent::exists(int part) const {
  return part >= 0 && part < PARTS;
}

std::shared_ptr<BandageList> ChipBandagesComponent::getBandages(int part) const {
  return exists(part) ? pieces_[static_cast<std::size_t>(part)] : nullptr;
}

std::string ChipBandagesComponent::getName(int part) const {
  return exists(part) ? iconKeys_[static_cast<std::size_t>(part)] : std::string();
}

bool ChipBandagesComponent::canBandage(rt::Point point, int part) const {
  return part >= 0 && static_cast<std::size_t>(part) < hotspots_.size() &&
         ToolContact::shapeTest(*hotspots_[static_cast<std::size_t>(part)], point);
}

void ChipBandagesComponent::doBandaging(rt::Point point, int part,
                                        const std::shared_ptr<rt::DisplayObject>& piece) {
  if (!piece || !canBandage(point, part)) return;
  const auto& hotspot = hotspots_[static_cast<std::size_t>(part)];
  placePiece(*container_, piece, point, 1, {hotspot->x(), hotspot->y()});
  const bool counted = remaining_ > 0;
  if (counted) --remaining_;
  if (counted && remaining_ % 3 == 0) burstOn(*hotspot, 0.3);
  bandagingDone.dispatch(hotspot->id());
  if (counted && remaining_ == 0) report(QuestEnum::QUEST_BANDAGES);
}

void ChipBandagesComponent::showGhostBandages(int part) {
  if (part >= 0 && static_cast<std::size_t>(part) < ghosts_.size())
    ghosts_[static_cast<std::size_t>(part)]->setVisible(true);
}

void ChipBandagesComponent::hideGhostBandages() {
  for (const auto& ghost : ghosts_)
    ghost->setVisible(false);
}
