#pragma once

#include "mobile/ui/buttons/WindowControl.h"

// The close control of the settings, credits and for-parents windows.
class CloseBtn : public WindowControl {
 public:
  CloseBtn();

  const char* className() const override { return "CloseBtn"; }
};
