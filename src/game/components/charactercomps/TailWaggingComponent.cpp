/*
 * Runs one endless timeline that swings the tail to and fro, and pause and resume act on that same
 * timeline.
 */
#include "components/charactercomps/TailWaggingComponent.h"

#include "mobile/utils/RequireChild.h"

namespace {
constexpr double SWING = 30;
constexpr double HALF_WAG = 0.35;
}  // namespace

void TailWaggingComponent::init() {
  const auto tail = requireChild(*character, "tail", classNameOf(typeid(*this)));
  // Both legs are tweens to a fixed angle, so starting at −30 makes the first swing equal to every
  // later one.
  tail->setRotation(-SWING);
  wag_ = rt::anim::timeline(shared_from_this(), {.repeat = -1});
  wag_.to(tail, HALF_WAG, {{"rotation", SWING}}, {.ease = rt::ease::sineInOut}, 0)
      .to(tail, HALF_WAG, {{"rotation", -SWING}}, {.ease = rt::ease::sineInOut}, HALF_WAG);
}

void TailWaggingComponent::pause() {
  wag_.pause();
}

void TailWaggingComponent::resume() {
  wag_.play();
}
