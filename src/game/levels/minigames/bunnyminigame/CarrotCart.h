#pragma once

#include <memory>
#include <vector>

#include "levels/minigames/bunnyminigame/BunnyTempo.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/signal/Signal.h"

// The carrot cart with its count in two digits and its empty-cart warning. Promises:
// - a carrot put in stops the warning; taking from an empty cart marks it empty once and starts
//   the warning, whose countdown then runs in update and reports countdownFinished once;
// - holdSteps holds the warning's blinking.
class CarrotCart : public rt::Container {
 public:
  static constexpr const char* VIEW = "bunnygame.cart_view";
  static constexpr double BLINK_TIME = 0.5;
  static constexpr double WARNING_PERIOD = 1;

  CarrotCart();

  const char* className() const override { return "CarrotCart"; }

  std::shared_ptr<rt::DisplayObject> getHotspot() const { return hotspot; }
  void addCarrotToCart();
  void takeCarrot();
  void update(double dt);
  void increaseSpeed();
  void holdSteps(bool held);
  int count() const { return carrotsCount; }
  bool warning() const { return isMissingCarrots; }
  double countdownTime() const { return defaultCountdown; }
  // The digit shown in each place, −1 when none shows.
  std::pair<int, int> digits() const;

  bool cartEmpty = true;
  rt::Signal<> countdownFinished;

 private:
  void setCount(int n);
  void startMissingAnim();
  void stopMissingAnim();
  void warn();

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> hotspot, missing;
  std::vector<std::shared_ptr<rt::DisplayObject>> carrots;
  std::vector<std::shared_ptr<rt::DisplayObject>> ones, tens;
  int carrotsCount = 0;
  bool isMissingCarrots = false;
  double countdown = 0;
  double defaultCountdown = BunnyTempo::EMPTY_CART_COUNTDOWN.start();
  std::shared_ptr<int> warningSteps = std::make_shared<int>();
};
