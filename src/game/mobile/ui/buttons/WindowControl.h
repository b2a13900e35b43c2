#pragma once

#include <string>

#include "runtime/display/Container.h"

// A window's control: one picture of an art class, centred on the control's origin. It has no
// behaviour of its own; its window listens for clicks on it.
class WindowControl : public rt::Container {
 public:
  // Whole-unit offsets keep some pictures on the pixel grid; the others keep fractions.
  WindowControl(const std::string& className, bool wholeOffsets);
};
