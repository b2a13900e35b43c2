/*
 * Adds no behaviour of its own: the constructor hands SprayingTool a set of options, with
 * maxFrames at the largest value an int can hold.
 */
#pragma once

#include <climits>

#include "tools/SprayingTool.h"

class FleaSprayTool : public SprayingTool {
 public:
  FleaSprayTool()
      : SprayingTool({.artKey = "tools.flea_spray_tool_view",
                      .framePrefix = "spray_",
                      .maxFrames = INT_MAX,
                      .loopKey = "sound.spray",
                      .loopVolume = 1,
                      .stopLoop = true,
                      .pointAtHotspot = false,
                      .actsByHotspot = true,
                      .keepFrameOnReset = false}) {}
};
