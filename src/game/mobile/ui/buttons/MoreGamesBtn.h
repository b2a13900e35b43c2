#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The more-games button: registered, never shown.
class MoreGamesBtn : public GenericButton {
 public:
  explicit MoreGamesBtn(rt::CreateKey key);

  const char* className() const override { return "MoreGamesBtn"; }
};
