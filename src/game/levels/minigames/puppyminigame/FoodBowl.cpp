/*
 * Moves a bowl with tweens that chain themselves: each finished leg starts the next through
 * nextLeg. Shaking works on the rotation, so it runs alongside the glide on x. startmoving is
 * called once to start the chain.
 */
#include "levels/minigames/puppyminigame/FoodBowl.h"

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double WOBBLE_STEP = 0.2;
constexpr double WOBBLE_ANGLE = 10;
constexpr double SHAKE_TIME = 0.8;

}  // namespace

FoodBowl::FoodBowl(rt::CreateKey, std::shared_ptr<rt::Clip> view, std::string bowlId, double left,
                   double right, std::function<double()> random)
    : id(std::move(bowlId)), leftLimit(left), rightLimit(right), random_(std::move(random)) {
  addChild(view);
}

void FoodBowl::startmoving() {
  nextLeg();
}

void FoodBowl::nextLeg() {
  // A bowl placed between its limits goes left first; only at or beyond the left limit does it
  // turn right.
  const double target = x() <= leftLimit ? rightLimit : leftLimit;
  rt::tween::to(rt::self(this), minDuration + random_() * offsetDuration, {{"x", target}},
                {.ease = rt::ease::sineInOut, .onComplete = {rt::self(this), &FoodBowl::nextLeg}});
}

void FoodBowl::shake() {
  isShaking = true;
  const auto me = rt::self(this);
  double angle = -WOBBLE_ANGLE;
  // Swings to -10, 10, -10 and 10 degrees, starting at 0, 0.2, 0.4 and 0.6 s. The return to 0
  // starts at 0.8 s, the moment onShaken reports, so the bowl is still straightening then.
  for (int step = 0; step < 4; ++step, angle = -angle)
    rt::tween::to(me, WOBBLE_STEP, {{"rotation", angle}},
                  {.delay = step * WOBBLE_STEP, .ease = rt::ease::sineInOut});
  rt::tween::to(me, WOBBLE_STEP, {{"rotation", 0}},
                {.delay = SHAKE_TIME, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(SHAKE_TIME, {me, &FoodBowl::onShaken});
}

void FoodBowl::onShaken() {
  isShaking = false;
  // Taken at the end of the wobble, since the bowl may have glided on since shake.
  coords = {x(), y()};
  shaked.dispatch(id, coords);
}

void FoodBowl::increaseSpeed() {
  // Read when a leg starts, so the leg under way keeps its old duration.
  minDuration = PuppyTempo::LEG_BASE.next(minDuration);
  offsetDuration = PuppyTempo::LEG_SPREAD.next(offsetDuration);
}

void FoodBowl::pause(bool paused) {
  isPaused = paused;
  if (paused)
    rt::tween::pauseTweensOf(rt::self(this));
  else
    rt::tween::resumeTweensOf(rt::self(this));
}
