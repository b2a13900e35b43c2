/*
 * Declares a GenericButton that differs only in its picture and class name.
 */
#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The cover's play button.
class PlayBtn : public GenericButton {
 public:
  explicit PlayBtn(rt::CreateKey key);

  const char* className() const override { return "PlayBtn"; }
};
