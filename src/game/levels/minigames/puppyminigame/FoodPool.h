#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/minigames/ItemPool.h"
#include "levels/minigames/puppyminigame/FoodItem.h"
#include "levels/minigames/puppyminigame/PuppyTempo.h"
#include "runtime/display/Geometry.h"
#include "runtime/signal/Signal.h"

// The falling food of the puppy game: ten items made up front, more when the stash runs dry.
// Promises:
// - made through rt::create(random); every item in play takes its step exactly once a frame,
//   whoever else leaves play in that frame;
// - a dragged good item over the target is eaten (foodEaten(value, bonus)); a dragged rotten one
//   only reports foodRotten(true), and every other dragged frame and every release
//   foodRotten(false);
// - an item below y 725 splats (foodDestroyed(item)) and leaves play; eaten and splatted items
//   return to the stash after their fade, or are only reset when the pool is gone by then.
class FoodPool : public std::enable_shared_from_this<FoodPool> {
 public:
  static constexpr int defaultPoolPopulation = 10;
  static constexpr double FLOOR = 725;

  FoodPool(rt::CreateKey, std::function<double()> random);

  void generateFoodItem(const std::string& bowlId, rt::Point point);
  void update(double time, const rt::DisplayObject& target);
  void increaseSpeed();
  std::shared_ptr<FoodItem> getLastFoodItem() const;
  void reset();
  void destroyItem(const std::shared_ptr<FoodItem>& item);

  const std::vector<std::shared_ptr<FoodItem>>& inPlay() const { return items.inPlay(); }

  int defaultSpeed = PuppyTempo::FALL_SPEED.start();
  rt::Signal<int, bool> foodEaten;
  rt::Signal<bool> foodRotten;
  rt::Signal<std::shared_ptr<FoodItem>> foodDestroyed;

 private:
  std::shared_ptr<FoodItem> makeItem();
  void eat(const std::shared_ptr<FoodItem>& item);
  void splat(const std::shared_ptr<FoodItem>& item);
  void onMouseUp();

  std::function<double()> random_;
  ItemPool<FoodItem> items;
};
