#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One piece of falling food, pooled: it makes its seven looks and its hotspot once and shows one
// look per spawn. Promises:
// - made through rt::create(random);
// - a press on its hotspot drags it unless it is being destroyed; mouseUp reports every release
//   of the pointer anywhere on the screen while it is on the display;
// - below y 256 it falls at its speed; past it the fall speeds up, the same in time on every
//   display: as a per-frame step of 60 frames a second would (acceleration + 0.2 and speed +
//   acceleration each frame).
class FoodItem : public rt::Container, public rt::TwoStep {
 public:
  struct Food {
    const char* bowl;
    const char* art;
    double weight;
    int value;
  };
  static const std::vector<Food>& foodTable();
  static constexpr double ACCELERATION_LINE = 256;

  FoodItem(rt::CreateKey, std::function<double()> random);

  const char* className() const override { return "FoodItem"; }

  void generateFood(const std::string& bowlId);
  void update(double time);
  int getValue() const { return value_; }
  std::shared_ptr<rt::DisplayObject> getHotspot() const { return hotspot; }
  void destroy() { isBeingDestroyed = true; }
  void doSplat();
  void onMouseUp();
  void reset();

  bool isRotten = false;
  bool isBonus = false;
  bool isSplat = false;
  bool isBeingDragged = false;
  bool isBeingDestroyed = false;
  double speed = 0;
  double acceleration = 0;
  double defaultSpeed = 0;
  // Counts the spawns of this item, so a holder can tell one fall from the next.
  int spawn = 0;
  rt::Signal<> mouseUp;

 private:
  void init() override;
  void onPressed(rt::PointerEvent& event);
  void onAdded();
  void onRemoved();
  void onStageRelease(rt::PointerEvent& event);

  std::function<double()> random_;
  std::vector<std::shared_ptr<rt::Clip>> clips;
  std::shared_ptr<rt::Clip> food;
  std::shared_ptr<rt::DisplayObject> hotspot;
  int value_ = 0;
  std::weak_ptr<rt::Stage> listenedStage;
};
