#pragma once

#include <climits>

#include "tools/SprayingTool.h"

// The hair dryer; its air frames split the cycle in halves, and the third frame, where the art
// has one, shows only on the frame the counter starts over.
class BlowerTool : public SprayingTool {
 public:
  BlowerTool()
      : SprayingTool({.artKey = "tools.blower_view",
                      .framePrefix = "spray_",
                      .maxFrames = INT_MAX,
                      .loopKey = "sound.dryer",
                      .loopVolume = 0.6,
                      .stopLoop = false,
                      .pointAtHotspot = true,
                      .actsByHotspot = false,
                      .keepFrameOnReset = false}) {}

 protected:
  int frameFor(double c) const override {
    if (c < 0.1) return 0;
    if (c < COUNTER_VALUE) return 1;
    return c == COUNTER_VALUE ? 2 : -1;
  }
};
