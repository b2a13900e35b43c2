#pragma once

#include <deque>
#include <memory>

#include "runtime/anim/Timeline.h"
#include "tools/ArtTool.h"
#include "tools/ToolBurst.h"

// The hammer for the bear's ice block: carried turned 45 degrees; the care stage makes it swing
// and, on a hit, burst ice crumbs. It never reports completion or action. Promises:
// - a swing lasts 0.5 s and a swing asked for meanwhile is ignored;
// - swipes answers true on the frame the hammer has moved at a child's swipe (400 units a second
//   or more over the last tenth of a second, any way across); a tap or a slow drag never does;
// - the crumbs fly on the bandages layer, under the tools, from the picture's point (0, -17)
//   as the hammer stands at the hit.
class HammerTool : public ArtTool {
 public:
  HammerTool();

  void activate() override;
  // The head, which breaks the ice.
  rt::Point workingEnd() override { return hotspotMiddle(); }
  void animate() override;
  void showIceParticles();
  // Follows the hammer's way frame by frame (its point, dt in seconds); true when it swipes.
  bool swipes(rt::Point at, double dt);
  const std::shared_ptr<ToolBurst>& getIceBurst() const { return crumbs_; }
  void disconnect() override;

 private:
  void swung() { isAnimating = false; }

  struct Step {
    double time;
    rt::Point at;
  };

  std::shared_ptr<ToolBurst> crumbs_;
  rt::anim::Timeline swing_;
  std::deque<Step> way_;
  double clock_ = 0;
};
