#pragma once

#include <memory>

#include "levels/minigames/ItemPool.h"
#include "levels/minigames/bunnyminigame/CarrotItem.h"

// The carrots in use and those ready for reuse: 10 made up front, a new one whenever the stash
// is empty.
class CarrotPool {
 public:
  static constexpr int defaultPoolPopulation = 10;

  CarrotPool();

  std::shared_ptr<CarrotItem> generateItem();
  void removeCarrot(const std::shared_ptr<CarrotItem>& carrot);
  void reset();
  std::size_t inUse() const { return carrots.inPlay().size(); }

 private:
  ItemPool<CarrotItem> carrots;
};
