#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The pony game's hammer, invisible while idle. Promises: made through rt::create(); a strike
// raises it, lands 0.05 s later with "sound.hammer" and hitAction, and is over 0.3 s after that;
// a strike asked for while one runs is ignored.
class Hammer : public rt::Container {
 public:
  static constexpr double LAND_DELAY = 0.05;
  static constexpr double REST_DELAY = 0.3;

  explicit Hammer(rt::CreateKey);

  const char* className() const override { return "Hammer"; }

  void doAction();

  bool isActive = false;
  rt::Signal<> hitAction;

 private:
  void land();
  void rest();

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> idle, action;
};
