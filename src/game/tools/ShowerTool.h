#pragma once

#include "tools/SprayingTool.h"

// The shower head; its water frames hold still on the frame the counter starts over.
class ShowerTool : public SprayingTool {
 public:
  ShowerTool()
      : SprayingTool({.artKey = "tools.shower_tool_view",
                      .framePrefix = "anim_",
                      .maxFrames = 3,
                      .loopKey = "sound.shower",
                      .loopVolume = 0.2,
                      .stopLoop = false,
                      .pointAtHotspot = false,
                      .actsByHotspot = true,
                      .keepFrameOnReset = true}) {}
};
