#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The corner button that opens the credits.
class CreditsBtn : public GenericButton {
 public:
  explicit CreditsBtn(rt::CreateKey key);

  const char* className() const override { return "CreditsBtn"; }
};
