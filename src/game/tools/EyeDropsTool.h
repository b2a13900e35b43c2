#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tools/SnappingTool.h"

// The eye dropper: once its hotspot touches an eye the pet hands it the eyes, and it visits each
// in turn, letting one drop fall, 1.7 s an eye; then it fades and reports its completion.
// Promises:
// - setPoints answers false for nothing and for an empty list, and does nothing else;
// - a list given while it works replaces the one it follows, without a second start.
class EyeDropsTool : public SnappingTool {
 public:
  EyeDropsTool();

  void activate() override;
  // The tip, where the drop falls from.
  rt::Point workingEnd() override { return hotspotMiddle(); }
  void deactivate() override;
  void setCoords(rt::Point pt) override { setPosition(pt.x, pt.y); }
  // The eyes in design units, in the order they are treated; true when the drops go on.
  bool setPoints(const std::optional<std::vector<rt::Point>>& points);

 protected:
  rt::anim::Timeline startTimeline() override;

 private:
  rt::anim::Timeline dropAt(rt::Point eye);
  void nextDrop();

  std::shared_ptr<rt::DisplayObject> eyeDrop_;
  std::vector<rt::Point> pointsVect;
  int iterator = 0;
};
