#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// A shoe breaking apart at the screen's edge. Promises: made through rt::create(); showAnim
// shows its frames one at a time for 0.08 s each, keeps the last and fades it out in 0.2 s.
class BreakingHorseshoeAnimation : public rt::Container {
 public:
  static constexpr double FRAME_TIME = 0.08;

  explicit BreakingHorseshoeAnimation(rt::CreateKey);

  const char* className() const override { return "BreakingHorseshoeAnimation"; }

  void showAnim(int frame);

 private:
  std::shared_ptr<rt::Clip> view;
  std::vector<std::shared_ptr<rt::DisplayObject>> frames;
};
