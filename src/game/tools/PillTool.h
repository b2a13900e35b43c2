#pragma once

#include "tools/SnappingTool.h"

// The pill: once the mouth is found it flies there, shrinking and turning, and reports its
// completion 1 s after animate.
class PillTool : public SnappingTool {
 public:
  PillTool() : SnappingTool("tools.pill_view") {}

  void activate() override;
  void deactivate() override;
  // Stores the mouth as the flight's end; the pill stays where it is until animate.
  void setCoords(rt::Point pt) override { target_ = pt; }

 protected:
  rt::anim::Timeline startTimeline() override;

 private:
  rt::Point target_;
};
