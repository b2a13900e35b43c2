#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The cover's play button.
class PlayBtn : public GenericButton {
 public:
  PlayBtn();

  const char* className() const override { return "PlayBtn"; }
};
