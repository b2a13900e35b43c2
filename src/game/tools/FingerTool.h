#pragma once

#include <string>

#include "tools/ArtTool.h"

// A tool that only follows the finger while the care stage hands its point to a pet component:
// no sound, no animation, never a completion or an action. Its hotspot, when it has one, is
// hidden; hidden, it still takes part in hit tests.
class FingerTool : public ArtTool {
 public:
  explicit FingerTool(const std::string& artKey);

  // Shown at full opacity under the pointer, following it.
  void activate() override;
};
