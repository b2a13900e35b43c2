#pragma once

#include "runtime/display/Container.h"

// One soap bubble laid by the sponge: a container holding a new "tools.shower_bubble_view"
// picture at scale 1, and nothing else.
class SoapBubble : public rt::Container {
 public:
  SoapBubble();

  const char* className() const override { return "SoapBubble"; }
};
