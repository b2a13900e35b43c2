#pragma once

#include "runtime/display/Container.h"

// One soap bubble the bathing component lays on the pet: its picture and nothing else.
class SoapBubble : public rt::Container {
 public:
  SoapBubble();

  const char* className() const override { return "SoapBubble"; }
};
