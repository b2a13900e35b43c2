#include "mobile/utils/Resizer.h"

#include <algorithm>
#include <cmath>

#include "runtime/device/Resets.h"

Resizer::Resizer(rt::SingletonKey) {}

std::shared_ptr<Resizer> Resizer::getInstance() {
  return rt::Singleton<Resizer>::instance();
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
