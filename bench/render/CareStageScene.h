#pragma once

#include <memory>
#include <random>
#include <vector>

#include "runtime/display/Container.h"

// A scene shaped like a busy care stage, sized for one screen: a full-screen background
// picture, about 300 shapes of 10 to 80 units on a still decor layer and a moving pet layer,
// 20 texts and 100 small particles; half of everything rotated, scaled or translucent.
class CareStageScene {
 public:
  CareStageScene(int width, int height);
  const rt::Container& root() const { return *root_; }
  // One frame of motion: particles drift, pet parts turn; the decor stays as it is.
  void step();
  // A small change: one particle drifts.
  void nudge();

 private:
  std::shared_ptr<rt::Container> root_;
  std::vector<std::shared_ptr<rt::DisplayObject>> moving_;
  std::vector<std::shared_ptr<rt::DisplayObject>> particles_;
  int width_, height_;
  int frame_ = 0;
};
