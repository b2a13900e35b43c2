#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The corner button that opens the for-parents text.
class ForParentsBtn : public GenericButton {
 public:
  ForParentsBtn();

  const char* className() const override { return "ForParentsBtn"; }
};
