#include "tools/HammerTool.h"

#include <cmath>

#include "components/display/Displayer.h"
#include "components/particlefx/IceCrumblesEffect.h"
#include "data/SoundBootstrap.h"
#include "runtime/lifetime/Self.h"

namespace {
constexpr double kCarried = 45;
// The head is at the picture's origin, so the hammer swings about it under the finger.
constexpr rt::Point kCrumbsInPicture{0, -17};
// A child's swipe: this fast, over this long.
constexpr double kSwipeSpeed = 400;
constexpr double kSwipeSpan = 0.1;
}  // namespace

HammerTool::HammerTool()
    : ArtTool("tools.hammer_view"),
      crumbs_(rt::create<ToolBurst>(std::make_shared<IceCrumblesEffect>())) {
  hotspot->setVisible(false);
  view->getChildByName("particleHotspot")->setVisible(false);
}

void HammerTool::activate() {
  setAlpha(1);
  setVisible(true);
  setRotation(kCarried);
  isAnimating = false;
  way_.clear();
  followFinger();
}

bool HammerTool::swipes(rt::Point at, double dt) {
  clock_ += dt;
  way_.push_back({clock_, at});
  while (way_.size() > 2 && clock_ - way_[1].time >= kSwipeSpan - 1e-9)
    way_.pop_front();
  const Step& from = way_.front();
  const double span = clock_ - from.time;
  if (span < kSwipeSpan - 1e-9) return false;
  const double length = std::hypot(at.x - from.at.x, at.y - from.at.y);
  if (length < kSwipeSpeed * span) return false;
  // One swipe, one swing: the next must be a fresh stroke.
  way_.clear();
  way_.push_back({clock_, at});
  return true;
}

void HammerTool::animate() {
  if (isAnimating) return;
  isAnimating = true;
  const auto self = rt::self(this);
  swing_ = rt::anim::timeline(self);
  swing_.to(self, 0.2, {{"rotation", 0}}, {.ease = rt::ease::elasticOut}, 0)
      .to(self, 0.3, {{"rotation", kCarried}}, {.ease = rt::ease::sineInOut}, 0.2)
      .call({self, &HammerTool::swung}, 0.5);
}

void HammerTool::showIceParticles() {
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_BREAK_ICE, {.allowMultiple = true});
  const auto layer = Displayer::getInstance()->getLayer(Displayer::BANDAGES_LAYER);
  // Taken into the layer's own space rather than divided by the height scale, so the crumbs
  // start at the hammer on every screen shape.
  const rt::Point at = layer->globalToLocal(view->localToGlobal(kCrumbsInPicture));
  crumbs_->fire(*layer, at);
}

void HammerTool::disconnect() {
  swing_.kill();
  ArtTool::disconnect();
}
