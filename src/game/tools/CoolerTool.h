#pragma once

#include "tools/SnappingTool.h"

// The cold pack: glides onto the bruise, presses on it, fades and comes back 2.8 s after animate.
class CoolerTool : public SnappingTool {
 public:
  CoolerTool() : SnappingTool("tools.cooler_tool_view") {}

  void activate() override;
  void deactivate() override;
  void setCoords(rt::Point pt) override;

 protected:
  rt::anim::Timeline startTimeline() override;

 private:
  void finish();
};
