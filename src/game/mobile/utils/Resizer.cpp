#include "mobile/utils/Resizer.h"

#include <algorithm>
#include <cmath>

#include "runtime/device/Resets.h"

Resizer::Resizer(Key) {}

std::shared_ptr<Resizer> Resizer::getInstance() {
  static const bool registered = [] {
    rt::registerReset([] { instance_.reset(); });
    return true;
  }();
  (void)registered;
  if (!instance_) instance_ = std::make_shared<Resizer>(Key{});
  return instance_;
}

double Resizer::backgroundScale(int screenHeight) {
  return std::round(screenHeight / 768.0 * 1000) / 1000;
}

void Resizer::resizeContentLayer(rt::DisplayObject& contentLayer, const rt::Stage* stage) {
  if (stage) {
    width_ = std::max(stage->fullScreenWidth(), stage->fullScreenHeight());
    height_ = std::min(stage->fullScreenWidth(), stage->fullScreenHeight());
  }
  if (height_ <= 0) return;
  scale_ = backgroundScale(height_);
  contentLayer.setScale(scale_);
  contentLayer.setX((width_ - contentLayer.width()) / 2);
}
