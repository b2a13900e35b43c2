/*
 * Spawns falling food, steps it each frame and decides whether an item is eaten, reported as
 * rotten or splatted. Items come from a stash, join play, and go back through destroyItem once
 * their fade ends. Eating and splatting take the item out of play before their signals go out, so
 * listeners see a list without it. The pool must be owned by a shared_ptr, since spawning calls
 * shared_from_this.
 */
#include "levels/minigames/puppyminigame/FoodPool.h"

#include "components/display/Displayer.h"
#include "runtime/anim/Tween.h"

namespace {

// The item is recycled by its pool when the pool still exists, and only reset otherwise.
void fadeAndRecycle(const std::shared_ptr<FoodItem>& item, double time,
                    const std::weak_ptr<FoodPool>& pool) {
  rt::tween::to(item, time, {{"autoAlpha", 0}},
                {.ease = rt::ease::sineIn,
                 .onComplete = {item, [raw = item.get(), pool] {
                                  if (const auto owner = pool.lock())
                                    owner->destroyItem(std::static_pointer_cast<FoodItem>(
                                        raw->shared_from_this()));
                                  else
                                    raw->reset();
                                }}});
}

}  // namespace

// random_ is declared before items and so is initialised first, which lets makeItem use it while
// the stash is being filled.
FoodPool::FoodPool(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)), items(defaultPoolPopulation, [this] { return makeItem(); }) {}

std::shared_ptr<FoodItem> FoodPool::makeItem() {
  return rt::create<FoodItem>(random_);
}

void FoodPool::generateFoodItem(const std::string& bowlId, rt::Point point) {
  const auto item = items.take();
  item->defaultSpeed = defaultSpeed;
  item->generateFood(bowlId);
  item->mouseUp.add(shared_from_this(), &FoodPool::onMouseUp);
  // Only point.x counts: the item starts above the top edge, so a height of 80 gives y -40. The
  // height is read before the scale drops to 0.5.
  item->setPosition(point.x, -item->height() / 2);
  Displayer::getInstance()->addChildToLayer(item, Displayer::BACKGROUND_LAYER);
  item->setScale(0.5);
  rt::tween::to(item, 0.5, {{"scale", 1}}, {.delay = 0.4, .ease = rt::ease::circOut});
}

void FoodPool::onMouseUp() {
  foodRotten.dispatch(false);
  for (const auto& item : items.inPlay())
    item->onMouseUp();
}

void FoodPool::update(double time, const rt::DisplayObject& target) {
  // eat and splat change the in-play list, so the loop walks a copy.
  for (const auto& item : items.snapshot()) {
    if (!item->isBeingDragged) {
      item->update(time);
    } else if (item->getHotspot()->hitTestObject(target)) {
      if (item->isRotten) {
        foodRotten.dispatch(true);
      } else {
        eat(item);
      }
      // Skips the floor test, which could otherwise splat an item that was just eaten.
      continue;
    } else if (item->isRotten) {
      foodRotten.dispatch(false);
    }
    // Dragged items can splat too. The test is strict: y 725 stays in play, 726 does not.
    if (item->y() > FLOOR) splat(item);
  }
}

void FoodPool::eat(const std::shared_ptr<FoodItem>& item) {
  items.leavePlay(*item);
  item->destroy();
  fadeAndRecycle(item, 0.2, weak_from_this());
  item->onMouseUp();
  foodEaten.dispatch(item->getValue(), item->isBonus);
}

void FoodPool::splat(const std::shared_ptr<FoodItem>& item) {
  item->doSplat();
  item->onMouseUp();
  // Pulls back an item that overshot in its last step, say from 731 to 725.
  item->setY(FLOOR);
  items.leavePlay(*item);
  foodDestroyed.dispatch(item);
  fadeAndRecycle(item, 0.5, weak_from_this());
}

void FoodPool::destroyItem(const std::shared_ptr<FoodItem>& item) {
  if (items.retire(item)) item->reset();
}

void FoodPool::increaseSpeed() {
  defaultSpeed = PuppyTempo::FALL_SPEED.next(defaultSpeed);
}

std::shared_ptr<FoodItem> FoodPool::getLastFoodItem() const {
  return items.inPlay().empty() ? nullptr : items.inPlay().back();
}

void FoodPool::reset() {
  items.clear();
}
