#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The more-games button: registered, never shown.
class MoreGamesBtn : public GenericButton {
 public:
  MoreGamesBtn();

  const char* className() const override { return "MoreGamesBtn"; }
};
