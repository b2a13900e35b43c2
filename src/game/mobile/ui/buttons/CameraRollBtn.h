#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The camera button of the care stage's final interface.
class CameraRollBtn : public GenericButton {
 public:
  CameraRollBtn();

  const char* className() const override { return "CameraRollBtn"; }
};
