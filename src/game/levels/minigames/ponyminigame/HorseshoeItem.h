#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A horseshoe or a cupcake on the belt, pooled: it makes its four styles, its cupcake and its
// shine once and draws a new look per spawn. Promises:
// - made through rt::create(random); a press anywhere on its visible pictures fires hitAction;
// - a look is a cupcake 10 % of the time, else a shoe of a random style at stage 0, 1, 2 or 3
//   with weights 4.5, 2.5, 2 and 1;
// - each upgrade of a shoe is worth the stage it leaves (1 for stages 0 to 2); the last stage
//   shines 0.5 s later; a struck cupcake splats and is worth 0.
class HorseshoeItem : public rt::Container, public rt::TwoStep {
 public:
  static constexpr int STYLES = 4;
  static constexpr int STAGES = 4;
  static constexpr double SHINE_DELAY = 0.5;
  static constexpr double SHINE_STEP = 0.08;

  HorseshoeItem(rt::CreateKey, std::function<double()> random);

  const char* className() const override { return "HorseshoeItem"; }

  void generateItem();
  void reset();
  void upgrade();
  int getValue() const { return value_; }
  bool isMaxUpgrade() const;
  std::shared_ptr<rt::DisplayObject> getHotspot() const { return hotspot; }
  double getWidth() const { return hotspot ? hotspot->width() : 0; }
  int stage() const { return stage_; }

  bool isCupcake = false;
  bool isSplat = false;
  double speed = 0;
  // Counts the spawns of this item, so a holder can tell one trip along the belt from the next.
  int spawn = 0;
  rt::Signal<std::shared_ptr<HorseshoeItem>> hitAction;

 private:
  struct Style {
    std::shared_ptr<rt::Clip> picture;
    std::vector<std::shared_ptr<rt::DisplayObject>> stages;
    std::shared_ptr<rt::DisplayObject> hotspot;
  };

  void init() override;
  void hideLooks();
  void onPressed(rt::PointerEvent& event);
  void startShine();
  void showShine(int index);

  std::function<double()> random_;
  std::vector<Style> styles;
  std::shared_ptr<rt::Clip> cupcake, shine;
  std::vector<std::shared_ptr<rt::DisplayObject>> shines;
  int style_ = -1;
  int stage_ = 0;
  int value_ = 0;
  std::shared_ptr<rt::DisplayObject> shown;
  std::shared_ptr<rt::DisplayObject> hotspot;
};
