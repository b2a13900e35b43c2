/*
 * Keeps FingerTool's behaviour unchanged and supplies nothing but an art key.
 */
#pragma once

#include "tools/FingerTool.h"

class EyeWipeTool : public FingerTool {
 public:
  EyeWipeTool() : FingerTool("tools.eye_wipe_view") {}
};
