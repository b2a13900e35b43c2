/*
 * Hangs three light pictures side by side and sways them with endless back-and-forth tweens of
 * skewX. The tweens belong to the lights themselves, which is how pause and resume find them.
 */
#include "levels/minigames/chipmunkminigame/Lights.h"

#include <cmath>
#include <numbers>

#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Tween.h"

namespace {

// The shear as the angle of skewX: a point at height y moves c × y sideways.
double skew(double c) {
  // A shear of 0.3 gives atan(0.3), about 16.7 degrees, and 0.2 gives about 11.3.
  return std::atan(c) * 180 / std::numbers::pi;
}

}  // namespace

Lights::Lights() {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& [art, x] : {std::pair{"chipmunkgame.pink_light_view", 618},
                               std::pair{"chipmunkgame.green_light_view", 700},
                               std::pair{"chipmunkgame.blue_light_view", 757}}) {
    // The order matters: startSway addresses the lights by index.
    lights.push_back(AssetFactory::getAsset(art, x, 0));
    addChild(lights.back());
  }
}

void Lights::startSway() {
  const auto ease = rt::ease::sineInOut;
  rt::tween::to(lights[0], 1.2, {{"skewX", skew(0.3)}}, {.ease = ease, .repeat = -1, .yoyo = true});
  // This light leans to one side once, then swings between 0.2 and -0.2; the other two swing
  // between their starting shear and one side.
  rt::tween::to(lights[1], 2, {{"skewX", skew(0.2)}},
                {.ease = ease,
                 .onComplete = {lights[1], [green = lights[1].get()] {
                                  // The callback captures a raw pointer, so it does not itself own
                                  // the light, and gets a shared one back here for the next tween.
                                  const auto held =
                                      std::static_pointer_cast<rt::Clip>(green->shared_from_this());
                                  rt::tween::to(
                                      held, 2, {{"skewX", skew(-0.2)}},
                                      {.ease = rt::ease::sineInOut, .repeat = -1, .yoyo = true});
                                }}});
  rt::tween::to(lights[2], 1.6, {{"skewX", skew(-0.3)}},
                {.ease = ease, .repeat = -1, .yoyo = true});
}

void Lights::pause() {
  for (const auto& light : lights)
    rt::tween::pauseTweensOf(light);
}

void Lights::resume() {
  for (const auto& light : lights)
    rt::tween::resumeTweensOf(light);
}
