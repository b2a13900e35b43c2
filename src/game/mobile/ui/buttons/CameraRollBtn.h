#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The camera button of the care stage's final interface.
class CameraRollBtn : public GenericButton {
 public:
  explicit CameraRollBtn(rt::CreateKey key);

  const char* className() const override { return "CameraRollBtn"; }
};
