#pragma once

#include <memory>

#include "levels/minigames/ponyminigame/PonyTempo.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The machine that pushes the items out: its two belt pictures take turns and its two bulbs
// blink together, once per interval of play. Promises: each level-up shortens the interval by
// 0.05 s while it is not yet below 0.5 s; a new interval counts from the next toggle.
class HorseshoeAssemblyLine : public rt::Container {
 public:
  HorseshoeAssemblyLine();

  const char* className() const override { return "HorseshoeAssemblyLine"; }

  void update(double time);
  void increaseSpeed();
  void setCounter(double interval);
  double interval() const { return interval_; }

 private:
  void toggle();

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> bands[2];
  std::shared_ptr<rt::DisplayObject> bulbsOn[2], bulbsOff[2];
  double interval_ = PonyTempo::BLINK_INTERVAL.start();
  double countdown_ = PonyTempo::BLINK_INTERVAL.start();
};
