#include "mobile/utils/Resizer.h"

#include <algorithm>
#include <cmath>

#include "data/DesignHeight.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Container.h"

Resizer::Resizer(rt::SingletonKey) {}

std::shared_ptr<Resizer> Resizer::getInstance() {
  return rt::Singleton<Resizer>::instance();
}

double Resizer::backgroundScale(int screenHeight) {
  return std::round(screenHeight / DESIGN_HEIGHT * 1000) / 1000;
}

void Resizer::resizeContentLayer(rt::DisplayObject& contentLayer, const rt::Stage* stage) {
  if (stage) {
    width_ = std::max(stage->fullScreenWidth(), stage->fullScreenHeight());
    height_ = std::min(stage->fullScreenWidth(), stage->fullScreenHeight());
  }
  if (height_ <= 0) return;
  scale_ = backgroundScale(height_);
  contentLayer.setScale(scale_);
  // The bottom child is the scene's backdrop: what moves over it (food dragged past its edge,
  // an item carried out of the picture) must not shift the whole scene at the next add. A
  // backdrop may reach left of the origin, for screens wider than the scene.
  const auto* layer = dynamic_cast<const rt::Container*>(&contentLayer);
  if (!layer || layer->numChildren() == 0) {
    contentLayer.setX((width_ - contentLayer.width()) / 2);
    return;
  }
  const auto backdrop = layer->getChildAt(0);
  const rt::Rect bounds = backdrop->getBounds(layer);
  contentLayer.setX((width_ - bounds.width * scale_) / 2 - bounds.x * scale_);
}
