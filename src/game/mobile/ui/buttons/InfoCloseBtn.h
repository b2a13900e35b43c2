#pragma once

#include "mobile/ui/buttons/WindowControl.h"

// The rate window's close control.
class InfoCloseBtn : public WindowControl {
 public:
  InfoCloseBtn();

  const char* className() const override { return "InfoCloseBtn"; }
};
