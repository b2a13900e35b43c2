#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

class ConfirmRateBtn;
class InfoCloseBtn;

// The rate window: confirm opens the game's store page, close just closes. Promises:
// - made new at each opening; its controls listen from its first time on the stage and stop at
//   the first press of either, so later presses do nothing;
// - close pulses its control for 0.4 s, then unblocks the layers and leaves its layer;
// - confirm leaves at once: unblock, leave the layer, the click sound, then the store page.
class RateAppInfo : public rt::Container, public rt::TwoStep {
 public:
  static constexpr rt::Point CONFIRM_BTN_POINT{463, 328};
  static constexpr rt::Point CLOSE_BTN_POINT{175, 328};
  static constexpr const char* STORE_URL_PREFIX = "market://details?id=";

  static std::shared_ptr<RateAppInfo> create();
  explicit RateAppInfo(rt::CreateKey);

  const char* className() const override { return "RateAppInfo"; }

 private:
  void init() override;
  void onAddedToStage();
  void onCloseClicked(rt::PointerEvent& e);
  void onConfirmClicked(rt::PointerEvent& e);
  void onCloseEnd();
  void stopListening();

  std::shared_ptr<ConfirmRateBtn> confirmBtn;
  std::shared_ptr<InfoCloseBtn> closeBtn;
};
