/*
 * Moves horseshoes along a belt, reports hits and misses, and reuses items that run off the end.
 * An item goes from the stash to inUse in generateItem and back again in move.
 */
#include "levels/minigames/puppyminigame/HorseshoePool.h"

#include <algorithm>

HorseshoePool::HorseshoePool(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)) {
  for (int i = 0; i < POPULATION; ++i)
    stash.push_back(rt::create<HorseshoeItem>(random_));
}

std::shared_ptr<HorseshoeItem> HorseshoePool::generateItem() {
  std::shared_ptr<HorseshoeItem> item;
  // An empty stash is no limit: a new item is made and joins the stash when it leaves the belt.
  if (stash.empty()) {
    item = rt::create<HorseshoeItem>(random_);
  } else {
    item = stash.back();
    stash.pop_back();
  }
  item->speed = speed_;
  item->generateItem();
  item->hitAction.add(shared_from_this(), &HorseshoePool::onHit);
  item->setPosition(SPAWN_X, SPAWN_Y);
  inUse.push_back(item);
  return item;
}

void HorseshoePool::onHit(std::shared_ptr<HorseshoeItem> item) {
  itemHitAction.dispatch(std::move(item));
}

bool HorseshoePool::move(double time, const rt::DisplayObject& curtain) {
  bool touching = false;
  // Items are erased from inUse inside the loop, so it walks a copy.
  const auto snapshot = inUse;
  for (const auto& item : snapshot) {
    item->setX(item->x() + item->speed * time);
    if (item->getHotspot() && item->getHotspot()->hitTestObject(curtain)) touching = true;
    // An item leaves once its x is more than half its width past xLimit: at width 100, beyond
    // xLimit + 50.
    if (item->x() <= xLimit + item->getWidth() / 2) continue;
    if (!item->isCupcake && !item->isMaxUpgrade()) loseHealth.dispatch();
    inUse.erase(std::remove(inUse.begin(), inUse.end(), item), inUse.end());
    item->reset();
    stash.push_back(item);
  }
  return touching;
}

void HorseshoePool::increaseSpeed() {
  // Shoes already on the belt change speed too, along with later ones.
  speed_ = PonyTempo::BELT_SPEED.next(speed_);
  for (const auto& item : inUse)
    item->speed = speed_;
}

std::shared_ptr<HorseshoeItem> HorseshoePool::getFirstShoe() {
  // Needs a shoe behind the one at the cursor: with the cursor at 0, a single shoe gives null and
  // two let the first be tested.
  while (inUse.size() > hintCursor + 1) {
    const auto& item = inUse[hintCursor];
    if (item->x() < xLimit) return item;
    ++hintCursor;
  }
  return nullptr;
}

void HorseshoePool::reset() {
  stash.clear();
  inUse.clear();
}
