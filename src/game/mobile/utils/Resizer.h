#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/Singleton.h"

// Fits the background layer to the screen: scaled by the screen height rounded to three decimals,
// its bottom child (the scene's backdrop) centred horizontally in screen pixels wherever it
// starts, y left alone.
// Promises:
// - one instance for the run, reached by getInstance(); tests drop it through rt::resetAll();
// - without a stage it fits to the last screen it measured, and before any it changes nothing.
class Resizer {
 public:
  explicit Resizer(rt::SingletonKey);
  static std::shared_ptr<Resizer> getInstance();

  void resizeContentLayer(rt::DisplayObject& contentLayer, const rt::Stage* stage);

  // The screen-height scale rounded to three decimals (800 px gives 1.042).
  static double backgroundScale(int screenHeight);

  int lastWidth() const { return width_; }
  int lastHeight() const { return height_; }
  double lastScale() const { return scale_; }

 private:
  int width_ = 0;
  int height_ = 0;
  double scale_ = 0;
};
