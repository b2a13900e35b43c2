#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// One sinking balloon, pooled: it makes its five looks once and shows one per launch. Promises:
// - it can pop from the moment it is launched until it is destroyed;
// - its appearing frames are held by pause and ended by destroy; a bomb's flames flicker every
//   0.1 s, through pauses too, until it is destroyed.
class BalloonItem : public rt::Container {
 public:
  struct Balloon {
    const char* type;
    const char* art;
    double weight;
    int value;
  };
  static const std::vector<Balloon>& balloonTable();
  static constexpr double APPEAR_STEP = 0.2;
  static constexpr double FLICKER_STEP = 0.1;

  explicit BalloonItem(std::function<double()> random);

  const char* className() const override { return "BalloonItem"; }

  void generateBalloon(int column);
  int getValue() const { return value_; }
  std::shared_ptr<rt::DisplayObject> getHotspot() const;
  void destroy();
  void reset();
  void pause();
  void resume();

  std::string type;
  int col = 0;
  bool isBomb = false;
  bool canInteract = false;
  // Counts the launches of this balloon, so a holder can tell one flight from the next.
  int spawn = 0;

 private:
  void showOnly(const char* part);
  void appearStep(int step);
  void flicker();

  std::function<double()> random_;
  std::vector<std::shared_ptr<rt::Clip>> clips;
  std::shared_ptr<rt::Clip> current;
  int value_ = 0;
  // The owners of the pending appearing frames and flame steps; replaced to end them.
  std::shared_ptr<int> appearing = std::make_shared<int>();
  std::shared_ptr<int> flames = std::make_shared<int>();
};
