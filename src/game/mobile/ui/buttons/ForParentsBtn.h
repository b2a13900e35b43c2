#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The corner button that opens the for-parents text.
class ForParentsBtn : public GenericButton {
 public:
  explicit ForParentsBtn(rt::CreateKey key);

  const char* className() const override { return "ForParentsBtn"; }
};
