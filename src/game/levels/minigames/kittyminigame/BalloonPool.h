#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/minigames/ItemPool.h"
#include "levels/minigames/kittyminigame/BalloonItem.h"
#include "levels/minigames/kittyminigame/KittyTempo.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/signal/Signal.h"

// The balloons in play and those ready for reuse. Promises:
// - once generation starts it launches a balloon in a random column at random intervals, and
//   makes a new balloon whenever the stash is empty;
// - while the cat is active, every poppable balloon whose hotspot meets the cat's pops, each
//   balloon in play tested once a frame;
// - pause holds the flights, appearing and shrinking of the balloons in play; resume lets go of
//   exactly what it held;
// - a balloon recycled after the pool is gone is left alone.
class BalloonPool : public std::enable_shared_from_this<BalloonPool> {
 public:
  static constexpr int defaultPoolPopulation = 10;
  static constexpr double FIRST_LAUNCH = 0.5;
  static constexpr double FLIGHT_DELAY = 0.45;
  static constexpr double SHRINK_TIME = 3;
  static constexpr double RECYCLE_DELAY = 0.25;
  static constexpr double HINT_LINE = 400;

  BalloonPool(std::shared_ptr<rt::Container> container, std::function<double()> random);

  void startBalloonGeneration(std::vector<rt::Point> origins, std::vector<rt::Point> ends);
  void update(double time, const rt::DisplayObject& target, bool catActive);
  void generateBalloonItem(int column, rt::Point origin, rt::Point end);
  void increaseSpeed();
  std::shared_ptr<BalloonItem> getFirstBalloon();
  void pause();
  void resume();
  void reset();

  const std::vector<std::shared_ptr<BalloonItem>>& inPlay() const { return items.inPlay(); }
  double launchInterval() const { return baseCounterDuration; }
  double launchSpread() const { return offsetCounterDuration; }
  double flightTime() const { return baseBalloonTweenDuration; }
  double flightSpread() const { return offsetBalloonTweenDuration; }
  bool generating() const { return canGenerate; }

  rt::Signal<int, int, std::string> balloonPopped;

 private:
  void pop(const std::shared_ptr<BalloonItem>& balloon);
  void destroyItem(const std::shared_ptr<BalloonItem>& balloon);
  void endFlight(const std::shared_ptr<BalloonItem>& balloon);

  std::shared_ptr<rt::Container> container_;
  std::function<double()> random_;
  ItemPool<BalloonItem> items;
  std::vector<std::weak_ptr<BalloonItem>> pausedVect;
  std::vector<rt::Point> originPoints, endPoints;
  bool canGenerate = false;
  double generationCounter = 0;
  double baseCounterDuration = KittyTempo::LAUNCH_BASE.start();
  double offsetCounterDuration = KittyTempo::LAUNCH_SPREAD.start();
  double baseBalloonTweenDuration = KittyTempo::FLIGHT_BASE.start();
  double offsetBalloonTweenDuration = KittyTempo::FLIGHT_SPREAD.start();
  std::size_t iterator = 0;
};
