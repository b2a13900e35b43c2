#include "levels/minigames/bunnyminigame/Bunny.h"

#include "components/charactercomps/CarrotEatingComponent.h"
#include "components/charactercomps/HorseBlinkingComponent.h"

void Bunny::init() {
  eater = rt::create<CarrotEatingComponent>(character);
  blinker = rt::create<HorseBlinkingComponent>(character);
  eater->eatingFinished.add(std::static_pointer_cast<Bunny>(shared_from_this()),
                            &Bunny::onEatingFinished);
  isHungry = true;
}

void Bunny::update(double) {
  if (isHungry) requestFood.dispatch();
}

void Bunny::eat() {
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
