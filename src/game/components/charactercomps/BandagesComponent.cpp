/*
 * Lays bandage pieces on the pet one after another and reports the quest when the last is on. Each
 * accepted piece takes its place from the ghost bandage's bounds and lowers remaining_.
 */
#include "components/charactercomps/BandagesComponent.h"

#include <algorithm>
#include <utility>

#include "components/charactercomps/DressingGlide.h"
#include "data/QuestEnum.h"

BandagesComponent::BandagesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                     std::string iconKey, BandageList pieces)
    : ConditionComponent(key, std::move(clip)),
      iconKey_(std::move(iconKey)),
      pieces_(std::make_shared<BandageList>(std::move(pieces))),
      remaining_(static_cast<int>(pieces_->size())),
      total_(remaining_) {}

void BandagesComponent::init() {
  hotspot_ = part("bandagesHotspot");
  ghost_ = part("ghostBandages");
  ghost_->setVisible(false);
  container_ = containerPart("bandagesContainer");
}

bool BandagesComponent::canBandage(rt::Point point) const {
  return ToolContact::shapeTest(*hotspot_, point);
}

void BandagesComponent::doBandaging(rt::Point point,
                                    const std::shared_ptr<rt::DisplayObject>& piece) {
  if (!piece || !canBandage(point)) return;
  // Of three pieces the first gets band 0 and the third band 2; an extra one would get 3 and is
  // held at 2. The inner max keeps the upper bound from falling below 0 when the list is empty.
  const int band = std::clamp(total_ - remaining_, 0, std::max(0, total_ - 1));
  const auto lay =
      bandLay(ghost_->getBounds(container_.get()), piece->getBounds(piece.get()), band, total_);
  // When bandLay gives no result, the piece goes to the hotspot's position at scale 1.
  placePiece(*container_, piece, point, lay ? lay->scale : 1,
             lay ? lay->to : rt::Point{hotspot_->x(), hotspot_->y()});
  // A piece past the last is only laid on: counting it would bring the bandage round again.
  if (remaining_ == 0 || --remaining_ > 0) return;
  burstOn(*hotspot_, 0.3);
  bandagingDone.dispatch(hotspot_->id());
  report(QuestEnum::QUEST_BANDAGES);
}
