/*
 * Parks a clip just below the design height and tweens it up by its own height, or back down.
 */
#include "tools/SlidingTray.h"

#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Tween.h"

namespace {
constexpr double kBottom = DESIGN_HEIGHT;
}

SlidingTray::SlidingTray(const std::string& artKey) : clip_(AssetFactory::getAsset(artKey)) {
  clip_->setPosition(centredX(), kBottom);
}

void SlidingTray::slideUp() const {
  rt::tween::to(clip_, 0.5, {{"x", centredX()}, {"y", kBottom - clip_->height()}},
                {.ease = rt::ease::expoOut});
}

void SlidingTray::slideDown() const {
  rt::tween::to(clip_, 0.5, {{"x", centredX()}, {"y", kBottom}}, {.ease = rt::ease::expoIn});
}

// x is the clip's left edge: with a NEW_WIDTH of 1000 and a clip 200 wide it is 400.
double SlidingTray::centredX() const {
  return AppData::NEW_WIDTH / 2 - clip_->width() / 2;
}
