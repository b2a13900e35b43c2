#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/minigames/chipmunkminigame/ChipmunkTempo.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/signal/Signal.h"

// One light road: it fills with light piece by piece and reports when it is full. Promises:
// - a fill takes base + random × offset seconds, its pieces showing one by one from the next
//   frame, and a road already filling ignores a new fill;
// - reset ends a fill under way and darkens the road;
// - holdSteps holds the pending pieces and the report where they stand, and lets them go again.
class Road : public rt::Container {
 public:
  Road(std::shared_ptr<rt::Clip> picture, std::string type, std::function<double()> random);

  const char* className() const override { return "Road"; }

  void showLight();
  void reset();
  void increaseSpeed();
  void holdSteps(bool held);
  // How many pieces of light show now.
  int litPieces() const;
  bool isFilling() const { return filling; }
  double fillTime() const { return baseDuration; }
  double fillSpread() const { return offsetDuration; }

  const std::string type;
  rt::Signal<std::string> completed;

 private:
  void putPiece(std::size_t index);
  void complete();

  std::shared_ptr<rt::Clip> picture_;
  std::function<double()> random_;
  std::shared_ptr<rt::Container> roadMask;
  std::vector<std::shared_ptr<rt::DisplayObject>> pieces;
  double baseDuration = ChipmunkTempo::ROAD_BASE.start();
  double offsetDuration = ChipmunkTempo::ROAD_SPREAD.start();
  bool filling = false;
  // The owner of the pending steps of a fill; replaced to end them.
  std::shared_ptr<int> steps = std::make_shared<int>();
};
