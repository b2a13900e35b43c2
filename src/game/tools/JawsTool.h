#pragma once

#include <memory>

#include "tools/ArtTool.h"

// Pliers-like tools: the jaws' picture, not the tool object, follows the finger, and the care
// stage opens and closes them frame by frame. They never report completion or action.
// Promises:
// - activate shows the jaws open under the finger; deactivate ends the drag and hides them;
// - getHotspotPoint is the jaws' tip on the tools layer, wherever the tool object stands.
class JawsTool : public ArtTool {
 public:
  using ArtTool::ArtTool;

  bool isIdle = false;
  // The jaws are open.
  bool opened = false;

  void activate() override;
  // The jaws' tip.
  rt::Point workingEnd() override { return hotspotMiddle(); }
  void deactivate() override;
  // Sets the flags and drops the release listeners like the snapping tools; the care stage never
  // asks it of these tools.
  void animate() override;
  void setCoords(rt::Point pt) { setPosition(pt.x, pt.y); }
  rt::Point getHotspotPoint() const { return carriedHotspotPoint(); }
  virtual void openPliers();
  virtual void closePliers() = 0;
};
