#pragma once

#include "tools/FingerTool.h"

// The sponge, held at a slant so the finger sits at its upper corner.
class SpongeTool : public FingerTool {
 public:
  SpongeTool();
};
