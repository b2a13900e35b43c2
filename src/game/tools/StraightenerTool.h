#pragma once

#include "tools/FingerTool.h"

// The whisker comb; the whiskers are tested against its hotspot, its point is the finger.
class StraightenerTool : public FingerTool {
 public:
  StraightenerTool() : FingerTool("menu.straightener_tool_view") {}
  rt::Point workingEnd() override { return hotspotMiddle(); }
};
