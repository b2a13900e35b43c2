#include "components/charactercomps/ThermoComponent.h"

#include "data/AppData.h"
#include "data/QuestEnum.h"

void ThermoComponent::init() {
  mouth_ = part("mouthHotspot");
  tutHotspot_ = hintTarget("mouthTutHotspot");
}

ToolContact::Answer ThermoComponent::checkCollision(rt::Point& point) {
  const double scale = AppData::getInstance()->appScaleY;
  point.x *= scale;
  point.y *= scale;
  if (collided_) return std::nullopt;
  if (!mouth_->hitTestPoint(point.x, point.y, true)) return noContact_;
  collided_ = true;
  // Only "none" may follow a reading: never the old mouth point as a second, untouched reading.
  noContact_ = std::nullopt;
  report(QuestEnum::QUEST_THERMO);
  return ToolContact::snapPoint(*mouth_);
}
