#include "levels/minigames/bunnyminigame/CarrotPool.h"

#include <algorithm>

#include "runtime/anim/Tween.h"

CarrotPool::CarrotPool() {
  for (int i = 0; i < defaultPoolPopulation; ++i)
    stashVect.push_back(rt::create<CarrotItem>());
}

std::shared_ptr<CarrotItem> CarrotPool::generateItem() {
  std::shared_ptr<CarrotItem> carrot;
  if (stashVect.empty()) {
    carrot = rt::create<CarrotItem>();
  } else {
    carrot = stashVect.back();
    stashVect.pop_back();
  }
  inUseVect.push_back(carrot);
  return carrot;
}

void CarrotPool::removeCarrot(const std::shared_ptr<CarrotItem>& carrot) {
  rt::tween::killTweensOf(carrot);
  carrot->reset();
  stashVect.push_back(carrot);
  const auto found = std::find(inUseVect.begin(), inUseVect.end(), carrot);
  if (found != inUseVect.end()) inUseVect.erase(found);
}

void CarrotPool::reset() {
  stashVect.clear();
  inUseVect.clear();
}
