#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

class CloseBtn;

// The credits window. It listens to its close control from its creation; closing shrinks it into
// the top-left corner, then unblocks the layers and leaves its layer.
class CreditsWindow : public rt::Container, public rt::TwoStep {
 public:
  static constexpr rt::Point CLOSE_BTN_POINT{430, 15};

  static std::shared_ptr<CreditsWindow> create();
  explicit CreditsWindow(rt::CreateKey);

  const char* className() const override { return "CreditsWindow"; }

 private:
  void init() override;
  void onCloseClicked(rt::PointerEvent& e);
  void onCloseEnd();

  std::shared_ptr<CloseBtn> closeBtn;
};
