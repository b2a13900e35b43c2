/*
 * Configures SprayingTool for a spray whose frame limit is INT_MAX, so the frames end only at the
 * first missing name, and whose loop stops on put-down.
 */
#pragma once

#include <climits>

#include "tools/SprayingTool.h"

class ShineSprayTool : public SprayingTool {
 public:
  ShineSprayTool()
      : SprayingTool({.artKey = "tools.shine_spray_tool_view",
                      .framePrefix = "spray_",
                      .maxFrames = INT_MAX,
                      .loopKey = "sound.star_shine",
                      .loopVolume = 1,
                      .stopLoop = true,
                      .pointAtHotspot = true,
                      .actsByHotspot = true,
                      .keepFrameOnReset = false}) {}
};
