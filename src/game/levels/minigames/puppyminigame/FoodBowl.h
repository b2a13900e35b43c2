#pragma once

#include <functional>
#include <memory>
#include <string>

#include "levels/minigames/puppyminigame/PuppyTempo.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A bowl that glides between its two limits and drops food when shaken. Promises:
// - made through rt::create(view, id, left limit, right limit, random);
// - each leg runs from one limit to the other in minDuration + random·offsetDuration seconds;
// - shake wobbles it for 0.8 s and then reports shaked(id, where it is); shakes may overlap;
// - pause(true) holds the glide and the wobble, pause(false) lets them go on; the report of a
//   wobble already under way still comes.
class FoodBowl : public rt::Container {
 public:
  static constexpr const char* HOTDOG_BOWL = "hotdog_bowl";
  static constexpr const char* BURGER_BOWL = "burger_bowl";

  FoodBowl(rt::CreateKey, std::shared_ptr<rt::Clip> view, std::string id, double leftLimit,
           double rightLimit, std::function<double()> random);

  const char* className() const override { return "FoodBowl"; }

  void startmoving();
  void shake();
  void increaseSpeed();
  void pause(bool paused);

  const std::string id;
  const double leftLimit;
  const double rightLimit;
  double minDuration = PuppyTempo::LEG_BASE.start();
  double offsetDuration = PuppyTempo::LEG_SPREAD.start();
  bool isShaking = false;
  bool isPaused = false;
  rt::Point coords;
  rt::Signal<std::string, rt::Point> shaked;

 private:
  void nextLeg();
  void onShaken();

  std::function<double()> random_;
};
