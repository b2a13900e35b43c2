#pragma once

#include <memory>

#include "runtime/anim/Clock.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

class CloseBtn;
class ForParentsText;
namespace rt {
class TouchScroller;
}

// The for-parents window: a text that scrolls by drag inside a 410 x 322 view, and close.
// Promises:
// - made new at each opening; from its first time on the stage it listens to close and scrolls;
// - closing shrinks it towards the for-parents button, then unblocks the layers and leaves its
//   layer.
class ForParentsWindow : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double SCREEN_WIDTH = 450;
  static constexpr double SCREEN_HEIGHT = 450;
  static constexpr rt::Point CLOSE_BTN_POINT{430, 15};
  static constexpr rt::Point TEXT_CONTENT_POINT{21, 71};
  static constexpr rt::Rect VIEWPORT{0, 0, 410, 322, false};

  static std::shared_ptr<ForParentsWindow> create();
  explicit ForParentsWindow(rt::CreateKey);

  const char* className() const override { return "ForParentsWindow"; }

  const std::shared_ptr<rt::TouchScroller>& scroller() const { return textScroller; }

 private:
  void init() override;
  void onAddedToStage();
  void onCloseClicked(rt::PointerEvent& e);
  void onCloseEnd();

  std::shared_ptr<CloseBtn> closeBtn;
  std::shared_ptr<ForParentsText> text;
  std::shared_ptr<rt::TouchScroller> textScroller;
};
