#pragma once

#include "tools/FingerTool.h"

// The cream tube: animating for as long as it is in the hand, its point at the nozzle.
class CreamTool : public FingerTool {
 public:
  CreamTool() : FingerTool("tools.cream_tool_view") {}

  void activate() override {
    FingerTool::activate();
    animate();
  }
  void deactivate() override { isAnimating = false; }
  void animate() override { isAnimating = true; }
  const rt::Point& getPoint() override { return hotspotPoint(); }
  rt::Point workingEnd() override { return hotspotMiddle(); }
};
