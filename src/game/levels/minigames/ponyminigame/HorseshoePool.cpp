/*
 * Spawns belt items, slides them right and takes back those past the limit. A press travels from
 * an item's hitAction through onHit to itemHitAction, so a listener hooks up to the pool once.
 * xLimit must be set by the owner before the first move.
 */
#include "levels/minigames/ponyminigame/HorseshoePool.h"

HorseshoePool::HorseshoePool(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)),
      items(POPULATION, [this] { return rt::create<HorseshoeItem>(random_); }) {}

std::shared_ptr<HorseshoeItem> HorseshoePool::generateItem() {
  const auto item = items.take();
  item->speed = speed_;
  item->generateItem();
  item->hitAction.add(shared_from_this(), &HorseshoePool::onHit);
  item->setPosition(SPAWN_X, SPAWN_Y);
  return item;
}

void HorseshoePool::onHit(std::shared_ptr<HorseshoeItem> item) {
  itemHitAction.dispatch(std::move(item));
}

bool HorseshoePool::move(double time, const rt::DisplayObject& curtain) {
  bool touching = false;
  // Walks a copy, because retiring an item changes the list in play during the loop.
  for (const auto& item : items.snapshot()) {
    item->setX(item->x() + item->speed * time);
    if (item->getHotspot() && item->getHotspot()->hitTestObject(curtain)) touching = true;
    // With xLimit 800 and a hotspot 100 wide, an item stays until its x is above 850.
    if (item->x() <= xLimit + item->getWidth() / 2) continue;
    if (!item->isCupcake && !item->isMaxUpgrade()) loseHealth.dispatch();
    if (items.retire(item)) item->reset();
  }
  return touching;
}

void HorseshoePool::increaseSpeed() {
  speed_ = PonyTempo::BELT_SPEED.next(speed_);
  for (const auto& item : items.inPlay())
    item->speed = speed_;
}

// The last item in the list is never returned, so a lone item gives null.
std::shared_ptr<HorseshoeItem> HorseshoePool::getFirstShoe() {
  const auto& inPlay = items.inPlay();
  while (inPlay.size() > hintCursor + 1) {
    const auto& item = inPlay[hintCursor];
    if (item->x() < xLimit) return item;
    ++hintCursor;
  }
  return nullptr;
}

void HorseshoePool::reset() {
  items.clear();
}
