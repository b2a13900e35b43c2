#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The button that asks for a rating.
class RateBtn : public GenericButton {
 public:
  explicit RateBtn(rt::CreateKey key);

  const char* className() const override { return "RateBtn"; }
};
