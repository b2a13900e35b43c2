/*
 * Ties hunger to the eater: update repeats requestFood while isHungry holds, eat clears it, and
 * the eater's eatingFinished sets it again.
 */
#include "levels/minigames/bunnyminigame/Bunny.h"

#include "components/charactercomps/CarrotEatingComponent.h"
#include "components/charactercomps/HorseBlinkingComponent.h"
#include "runtime/lifetime/Self.h"

void Bunny::init() {
  eater = rt::create<CarrotEatingComponent>(character);
  blinker = rt::create<HorseBlinkingComponent>(character);
  eater->eatingFinished.add(rt::self(this), &Bunny::onEatingFinished);
  isHungry = true;
}

void Bunny::update(double) {
  if (isHungry) requestFood.dispatch();
}

void Bunny::eat() {
  // Cleared before eating starts, so later updates stay quiet until eatingFinished arrives.
  isHungry = false;
  eater->startEating();
}

void Bunny::increaseSpeed() {
  eater->increaseSpeed();
}

void Bunny::pause() {
  eater->pause();
  blinker->pauseBlinking();
}

void Bunny::resume() {
  eater->resume();
  blinker->resumeBlinking();
}
