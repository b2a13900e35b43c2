#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levels/minigames/ItemPool.h"
#include "levels/minigames/ponyminigame/HorseshoeItem.h"
#include "levels/minigames/ponyminigame/PonyTempo.h"
#include "runtime/signal/Signal.h"

// The belt's items of the pony game: ten made up front, reused last stashed first out. Promises:
// - made through rt::create(random); every item in play moves right by its speed once a frame,
//   whoever else leaves in that frame;
// - an item past xLimit and half its hotspot leaves play; an unfinished shoe leaving fires
//   loseHealth, a finished shoe or a cupcake costs nothing;
// - the curtain is open while any item's hotspot touches it;
// - every press on an item in play comes out as itemHitAction(item).
class HorseshoePool : public std::enable_shared_from_this<HorseshoePool> {
 public:
  static constexpr int POPULATION = 10;
  static constexpr double START_SPEED = PonyTempo::BELT_SPEED.start();
  static constexpr double SPAWN_X = 110;
  static constexpr double SPAWN_Y = 530;

  HorseshoePool(rt::CreateKey, std::function<double()> random);

  std::shared_ptr<HorseshoeItem> generateItem();
  // `openCurtains` and `closeCurtains` of the curtain, by whether an item touches it.
  template <class Curtain>
  void update(double time, Curtain& curtain) {
    if (move(time, curtain))
      curtain.openCurtains();
    else
      curtain.closeCurtains();
  }
  void increaseSpeed();
  std::shared_ptr<HorseshoeItem> getFirstShoe();
  void reset();

  const std::vector<std::shared_ptr<HorseshoeItem>>& inPlay() const { return items.inPlay(); }
  double speed() const { return speed_; }

  double xLimit = 0;
  rt::Signal<std::shared_ptr<HorseshoeItem>> itemHitAction;
  rt::Signal<> loseHealth;

 private:
  // Moves every item, retires those that left; whether any touched the curtain.
  bool move(double time, const rt::DisplayObject& curtain);
  void onHit(std::shared_ptr<HorseshoeItem> item);

  std::function<double()> random_;
  ItemPool<HorseshoeItem> items;
  double speed_ = START_SPEED;
  std::size_t hintCursor = 0;
};
