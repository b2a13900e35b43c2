/*
 * Chains one timeline per eye. setPoints stores the eyes and calls animate, startTimeline begins
 * with the first, and dropAt ends in nextDrop, which builds the timeline for the following eye or
 * fades the tool out. iterator and pointsVect link the rounds.
 */
#include "tools/EyeDropsTool.h"

#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {
// The dropper hangs this far above the eye, and the drop leaves its tip here in the picture and
// falls 80.
constexpr double kAboveEye = 133;
constexpr double kDropStartY = 84;
constexpr double kPerEye = 1.7;
}  // namespace

EyeDropsTool::EyeDropsTool()
    : SnappingTool("tools.eye_drops_view"), eyeDrop_(view->getChildByName("eyeDrop")) {
  hotspot->setVisible(false);
}

void EyeDropsTool::activate() {
  isIdle = false;
  isAnimating = false;
  isActive = false;
  setAlpha(1);
  setVisible(true);
  setScale(0.75);
  followFinger();
}

void EyeDropsTool::deactivate() {
  stopFollowing();
  isAnimating = false;
  isActive = false;
  isIdle = false;
}

bool EyeDropsTool::setPoints(const std::optional<std::vector<rt::Point>>& points) {
  // The drops need an eye to start from, so an empty list is refused like none.
  if (!points || points->empty()) return false;
  pointsVect = *points;
  animate();
  return true;
}

rt::anim::Timeline EyeDropsTool::startTimeline() {
  isIdle = false;
  iterator = 0;
  return dropAt(pointsVect.front());
}

// The drop is reset to scale 0 at the tip because the previous round left it 80 lower. It falls
// from 84 to 164 between 0.3 s and 0.9 s, growing in the first half and shrinking in the second.
rt::anim::Timeline EyeDropsTool::dropAt(rt::Point eye) {
  const auto self = rt::self(this);
  eyeDrop_->setScale(0);
  eyeDrop_->setY(kDropStartY);
  ++iterator;
  auto t = rt::anim::timeline(self);
  t.to(self, 0.3, {{"x", eye.x}, {"y", eye.y - kAboveEye}}, {.ease = rt::ease::sineInOut}, 0)
      .to(eyeDrop_, 0.6, {{"y", "+=80"}}, {.ease = rt::ease::sineInOut}, 0.3)
      .to(eyeDrop_, 0.3, {{"scale", 1}}, {.ease = rt::ease::sineOut}, 0.3)
      .to(eyeDrop_, 0.3, {{"scale", 0}}, {.ease = rt::ease::sineIn}, 0.6)
      .call({self, [] { SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_EYE_DROP); }}, 0.5)
      .call({self, &EyeDropsTool::nextDrop}, kPerEye);
  return t;
}

void EyeDropsTool::nextDrop() {
  // dropAt has already counted the current eye, so iterator is the next index: with two eyes, 1
  // continues and 2 ends.
  if (iterator < static_cast<int>(pointsVect.size())) {
    setTimeline(dropAt(pointsVect[static_cast<std::size_t>(iterator)]));
    return;
  }
  rt::tween::to(
      shared_from_this(), 0.5, {{"autoAlpha", 0}},
      {.ease = rt::ease::sineOut, .onComplete = {rt::self(this), &EyeDropsTool::reportDone}});
}
