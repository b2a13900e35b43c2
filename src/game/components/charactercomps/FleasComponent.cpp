#include "components/charactercomps/FleasComponent.h"

#include "data/QuestEnum.h"

namespace {
constexpr double CYCLE = 0.6;
}  // namespace

void FleasComponent::init() {
  fleas_ = numbered("fleas_");
  hideAll();
  area_ = part("fleasHotspot");
  tutHotspot_ = hintTarget("sprayTutHotspot");
  countdown_ = CYCLE;
}

void FleasComponent::doSpray(const rt::DisplayObject& hotspot) {
  spraying_ = hotspot.hitTestObject(*area_);
  if (spraying_) sprayed = true;
  if (reported_) return;
  reported_ = true;
  report(QuestEnum::QUEST_SPRAY);
}

void FleasComponent::update(double dt) {
  if (!spraying_) {
    hideAll();
    return;
  }
  countdown_ -= dt;
  if (countdown_ < 0) countdown_ = CYCLE;
  hideAll();
  spraying_ = false;
  const double n = static_cast<double>(fleas_.size());
  for (std::size_t i = 0; i < fleas_.size(); ++i) {
    if (countdown_ < CYCLE * static_cast<double>(i + 1) / n) {
      fleas_[i]->setVisible(true);
      break;
    }
  }
}

void FleasComponent::hideFleas() {
  spraying_ = false;
  hideAll();
}

void FleasComponent::hideAll() {
  for (const auto& flea : fleas_)
    flea->setVisible(false);
}
