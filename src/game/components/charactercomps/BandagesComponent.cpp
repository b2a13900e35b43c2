#include "components/charactercomps/BandagesComponent.h"

#include <utility>

#include "components/charactercomps/DressingGlide.h"
#include "data/QuestEnum.h"

BandagesComponent::BandagesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                     std::string iconKey, BandageList pieces)
    : ConditionComponent(key, std::move(clip)),
      iconKey_(std::move(iconKey)),
      pieces_(std::make_shared<BandageList>(std::move(pieces))),
      remaining_(static_cast<int>(pieces_->size())) {}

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
  placePiece(*container_, piece, point, 2, {0, 0});
  // A piece past the last is only laid on: counting it would bring the bandage round again.
  if (remaining_ == 0 || --remaining_ > 0) return;
  burstOn(*hotspot_, 0.3);
  bandagingDone.dispatch(hotspot_->id());
  report(QuestEnum::QUEST_BANDAGES);
}
