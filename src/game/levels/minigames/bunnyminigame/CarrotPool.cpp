/*
 * Lends out carrots and, on return, cleans up each one that retire newly stashes.
 */
#include "levels/minigames/bunnyminigame/CarrotPool.h"

#include "runtime/anim/Tween.h"

CarrotPool::CarrotPool()
    : carrots(defaultPoolPopulation, [] { return rt::create<CarrotItem>(); }) {}

std::shared_ptr<CarrotItem> CarrotPool::generateItem() {
  return carrots.take();
}

void CarrotPool::removeCarrot(const std::shared_ptr<CarrotItem>& carrot) {
  if (!carrots.retire(carrot)) return;
  // A leftover tween would still move the carrot in its next use.
  rt::tween::killTweensOf(carrot);
  carrot->reset();
}

void CarrotPool::reset() {
  carrots.clear();
}
