#pragma once

#include "runtime/display/Container.h"

// The for-parents text picture, its origin at the container's.
class ForParentsText : public rt::Container {
 public:
  ForParentsText();

  const char* className() const override { return "ForParentsText"; }
};
