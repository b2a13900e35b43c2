#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The button that asks for a rating.
class RateBtn : public GenericButton {
 public:
  RateBtn();

  const char* className() const override { return "RateBtn"; }
};
