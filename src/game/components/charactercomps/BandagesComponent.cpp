#include "components/charactercomps/BandagesComponent.h"

#include <algorithm>
#include <utility>

#include "components/charactercomps/DressingGlide.h"
#include "data/QuestEnum.h"

namespace {
constexpr double OVERLAP = 1.2;
}  // namespace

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
  const int band = std::clamp(total_ - remaining_, 0, std::max(0, total_ - 1));
  const rt::Rect place = ghost_->getBounds(container_.get());
  const rt::Rect own = piece->getBounds(piece.get());
  const double bands = std::max(1, total_);
  // The bands overlap a little, so nothing under them shows between two.
  const bool sized = own.width > 0 && own.height > 0 && place.width > 0 && place.height > 0;
  const double scale =
      sized ? std::max(place.width / own.width, OVERLAP * place.height / (bands * own.height)) : 1;
  const rt::Point to{
      place.x + place.width / 2 - (own.x + own.width / 2) * scale,
      place.y + place.height * (band + 0.5) / bands - (own.y + own.height / 2) * scale};
  placePiece(*container_, piece, point, scale, to);
  // A piece past the last is only laid on: counting it would bring the bandage round again.
  if (remaining_ == 0 || --remaining_ > 0) return;
  burstOn(*hotspot_, 0.3);
  bandagingDone.dispatch(hotspot_->id());
  report(QuestEnum::QUEST_BANDAGES);
}
