#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"

// One carrot of the bunny game, pooled. Promises: made through rt::create(); a press on its grab
// area makes it follow the pointer, and nothing here ends that drag on release.
class CarrotItem : public rt::Container, public rt::TwoStep {
 public:
  static constexpr const char* VIEW = "bunnygame.carrot_view";

  explicit CarrotItem(rt::CreateKey);

  const char* className() const override { return "CarrotItem"; }

  std::shared_ptr<rt::DisplayObject> getHotspot() const { return hotspot; }
  double getInsideScale() const { return view->scaleX(); }
  void reset();

 private:
  void init() override;
  void onPress(rt::PointerEvent& event);

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> hotspot;
};
