#include "components/particlefx/ShineStar.h"

#include <string>

#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"

namespace {

constexpr int STARS = 4;
constexpr double HALF_LOOP = 3;

double randomTurn() {
  return 360 * rt::random(rt::RandomStream::Looks);
}

}  // namespace

ShineStar::ShineStar(rt::CreateKey) {}

void ShineStar::init() {
  const auto picture = AssetFactory::getAsset("tools.star_shine_view");
  const int shown = static_cast<int>(STARS * rt::random(rt::RandomStream::Looks));
  for (int i = 0; i < STARS; ++i)
    if (auto star = picture->getChildByName("star_" + std::to_string(i)))
      star->setVisible(i == shown);
  addChild(picture);
  shrink();
}

void ShineStar::reset() {
  resetting_ = true;
  rt::tween::killTweensOf(weak_from_this());
  removeChildren();
}

void ShineStar::shrink() {
  if (resetting_) return;
  const double first = randomTurn();
  nextTurn_ = randomTurn();
  const auto self = std::static_pointer_cast<ShineStar>(shared_from_this());
  rt::tween::to(self, HALF_LOOP, {{"scale", 0.4}, {"rotation", first}},
                {.ease = rt::ease::sineInOut, .onComplete = {self, &ShineStar::grow}});
}

void ShineStar::grow() {
  const auto self = std::static_pointer_cast<ShineStar>(shared_from_this());
  rt::tween::to(self, HALF_LOOP, {{"scale", 1}, {"rotation", nextTurn_}},
                {.ease = rt::ease::sineInOut, .onComplete = {self, &ShineStar::shrink}});
}
