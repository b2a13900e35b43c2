#pragma once

#include "mobile/ui/buttons/WindowControl.h"

// The rate window's confirm control.
class ConfirmRateBtn : public WindowControl {
 public:
  ConfirmRateBtn();

  const char* className() const override { return "ConfirmRateBtn"; }
};
