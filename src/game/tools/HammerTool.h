#pragma once

#include <memory>

#include "runtime/anim/Timeline.h"
#include "tools/ArtTool.h"
#include "tools/ToolBurst.h"

// The hammer for the bear's ice block: carried turned 45 degrees; the care stage makes it swing
// and, on a hit, burst ice crumbs. It never reports completion or action. Promises:
// - a swing lasts 0.5 s and a swing asked for meanwhile is ignored;
// - the crumbs fly on the bandages layer, under the tools, from the picture's point (-200, -25)
//   as the hammer stands at the hit.
class HammerTool : public ArtTool {
 public:
  HammerTool();

  void activate() override;
  void animate() override;
  void showIceParticles();
  const std::shared_ptr<ToolBurst>& getIceBurst() const { return crumbs_; }
  void disconnect() override;

 private:
  void swung() { isAnimating = false; }

  std::shared_ptr<ToolBurst> crumbs_;
  rt::anim::Timeline swing_;
};
