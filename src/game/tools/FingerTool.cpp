/*
 * Shows the tool, clears its animating flag and starts the finger drag.
 */
#include "tools/FingerTool.h"

FingerTool::FingerTool(const std::string& artKey) : ArtTool(artKey) {
  if (hotspot) hotspot->setVisible(false);
}

void FingerTool::activate() {
  setVisible(true);
  setAlpha(1);
  isAnimating = false;
  followFinger();
}
