/*
 * Shows one star of a four-star picture and keeps it twinkling through a pair of tweens that
 * restarts itself until reset.
 */
#include "components/particlefx/ShineStar.h"

#include <string>

#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"
#include "runtime/lifetime/Self.h"

ShineStar::ShineStar(rt::CreateKey) {
  const auto view = AssetFactory::getAsset("tools.star_shine_view");
  // The cast rounds down, so a random 0.6 gives 2.4 and shows star_2; the index fits only while
  // the random number stays below 1.
  const int shown = static_cast<int>(STARS * rt::random(rt::RandomStream::Looks));
  for (int i = 0; i < STARS; ++i)
    if (const auto star = view->getChildByName("star_" + std::to_string(i)))
      star->setVisible(i == shown);
  addChild(view);
}

void ShineStar::init() {
  twinkle();
}

void ShineStar::twinkle() {
  if (resetting) return;
  const double first = 360 * rt::random(rt::RandomStream::Looks);
  const double second = 360 * rt::random(rt::RandomStream::Looks);
  const auto self = rt::self(this);
  rt::tween::to(self, HALF_CYCLE, {{"scale", 0.4}, {"rotation", first}},
                {.ease = rt::ease::sineInOut});
  // Both tweens are made together; the delay holds this one back until the first ends, and after 6
  // s it calls twinkle again with new angles.
  rt::tween::to(self, HALF_CYCLE, {{"scale", 1}, {"rotation", second}},
                {.delay = HALF_CYCLE,
                 .ease = rt::ease::sineInOut,
                 .onComplete = {self, &ShineStar::twinkle}});
}

void ShineStar::reset() {
  // Set before the tweens are killed, so a twinkle that still arrives starts no new pair.
  resetting = true;
  rt::tween::killTweensOf(weak_from_this());
  removeChildren();
}
