#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// The shutter over one shelf slot: frames anim_0 (shut), anim_1 (half) and anim_2 (open) of its
// art, exactly one shown. Promises:
// - it takes no input, so it never stops a press on the item under it;
// - openWindow and closeWindow show the half frame at once and their final frame SWING_TIME
//   later; each cancels the step still pending from the call before, so the later call decides.
class WindowItem : public rt::Container {
 public:
  static constexpr double SWING_TIME = 0.06;
  static constexpr int SHUT = 0;
  static constexpr int HALF = 1;
  static constexpr int OPEN = 2;

  WindowItem(rt::CreateKey key, std::shared_ptr<rt::Clip> shutter);

  const char* className() const override { return "WindowItem"; }

  void openWindow();
  void closeWindow();
  // The frame shown.
  int frame() const { return frame_; }

 private:
  void swingTo(int frame);
  void showFrame(int frame);

  std::vector<std::shared_ptr<rt::DisplayObject>> frames_;
  int frame_ = SHUT;
};
