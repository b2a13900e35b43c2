/*
 * Lays stars on the coat where the spray points and keeps them in stars_, which addShine reads for
 * spacing and reset empties.
 */
#include "components/charactercomps/ShineComponent.h"

#include <cmath>

#include "data/AppData.h"
#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"

namespace {
constexpr double SPACING = 70;
}  // namespace

void ShineComponent::init() {
  shineArea_ = part("shineHotspot");
  body_ = part("showerHotspot");
  tutHotspot_ = hintTarget("shineTutHotspot");
}

void ShineComponent::doSpray(const rt::DisplayObject& hotspot) {
  if (hotspot.hitTestObject(*shineArea_)) sprayed = true;
}

void ShineComponent::addShine(rt::Point& point) {
  const double scale = AppData::getInstance()->appScaleY;
  point.x *= scale;
  point.y *= scale;
  // Taken after the scaling. The body test uses stage pixels, while the spacing and the star's
  // place use the look's own coordinates.
  const rt::Point local = character->globalToLocal(point);
  if (!body_->hitTestPoint(point.x, point.y, true)) return;
  // A star 40 across and 50 down is about 64 away and blocks the new one; 60 and 40 make about 72
  // and do not.
  for (const auto& star : stars_)
    if (std::hypot(star->x() - local.x, star->y() - local.y) < SPACING) return;

  auto star = rt::create<ShineStar>();
  const double dx = rt::random(rt::RandomStream::Looks) - 0.5;
  const double dy = rt::random(rt::RandomStream::Looks) - 0.5;
  star->setPosition(local.x + dx, local.y + dy);
  character->addChild(star);
  star->setAlpha(0);
  rt::tween::to(star, 0.5, {{"autoAlpha", 0.9}});
  stars_.push_back(star);
  if (firstStar_) return;
  firstStar_ = true;
  report(QuestEnum::QUEST_SPRAY);
}

void ShineComponent::reset() {
  for (const auto& star : stars_) {
    star->reset();
    // A star laid less than 0.5 s ago is still fading in.
    rt::tween::killTweensOf(star);
    star->removeFromParent();
  }
  stars_.clear();
}
