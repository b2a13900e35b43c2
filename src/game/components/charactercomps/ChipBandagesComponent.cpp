/*
 * Lays bandage pieces on numbered parts and counts them towards one shared total. The constructor
 * keeps each part's list size as its number of bands; doBandaging tests the contact, picks the
 * band from the pieces already laid on that part and hands the piece to placePiece. laid_ grows
 * per part with every piece placed, while remaining_ runs across all parts and stops at zero.
 */
#include "components/charactercomps/ChipBandagesComponent.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "components/charactercomps/DressingGlide.h"
#include "data/QuestEnum.h"

ChipBandagesComponent::ChipBandagesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                             std::array<std::string, PARTS> iconKeys,
                                             std::array<BandageList, PARTS> pieces)
    : ConditionComponent(key, std::move(clip)), iconKeys_(std::move(iconKeys)) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(PARTS); ++i) {
    // Read before the next line moves the list away.
    bands_[i] = static_cast<int>(pieces[i].size());
    pieces_[i] = std::make_shared<BandageList>(std::move(pieces[i]));
  }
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

// Checked against the hotspots found in the look, which may be fewer than PARTS; exists guards
// only the fixed-size arrays.
bool ChipBandagesComponent::canBandage(rt::Point point, int part) const {
  return part >= 0 && static_cast<std::size_t>(part) < hotspots_.size() &&
         ToolContact::shapeTest(*hotspots_[static_cast<std::size_t>(part)], point);
}

void ChipBandagesComponent::doBandaging(rt::Point point, int part,
                                        const std::shared_ptr<rt::DisplayObject>& piece) {
  if (!piece || !canBandage(point, part)) return;
  const auto index = static_cast<std::size_t>(part);
  const auto& hotspot = hotspots_[index];
  // The pieces of a part wrap it band by band down its ghost, each seen beside the others.
  std::optional<BandLay> lay;
  // Pieces past the last band reuse it: a part with 3 bands gets 0, 1, 2, 2. The inner max keeps
  // the index at 0 when the part's list is empty.
  if (index < ghosts_.size())
    lay = bandLay(ghosts_[index]->getBounds(container_.get()), piece->getBounds(piece.get()),
                  std::min(laid_[index], std::max(0, bands_[index] - 1)), bands_[index]);
  ++laid_[index];
  placePiece(*container_, piece, point, lay ? lay->scale : 1,
             lay ? lay->to : rt::Point{hotspot->x(), hotspot->y()});
  const bool counted = remaining_ > 0;
  if (counted) --remaining_;
  // remaining_ falls from 7 to 6, 3 and 0 on the 1st, 4th and 7th piece, the multiples of 3.
  // Without counted, each later piece would burst too, as remaining_ stays at 0.
  if (counted && remaining_ % 3 == 0) burstOn(*hotspot, 0.3);
  bandagingDone.dispatch(hotspot->id());
  // Reported after bandagingDone, so the last piece is announced before the quest.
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
