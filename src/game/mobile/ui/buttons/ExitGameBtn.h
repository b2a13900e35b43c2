#pragma once

#include "mobile/ui/buttons/WindowControl.h"

// The settings window's exit control.
class ExitGameBtn : public WindowControl {
 public:
  ExitGameBtn();

  const char* className() const override { return "ExitGameBtn"; }
};
