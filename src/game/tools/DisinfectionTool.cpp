/*
 * Tilts the tool before followFinger places it, so its working end is measured in the tilted pose.
 */
#include "tools/DisinfectionTool.h"

void DisinfectionTool::activate() {
  setRotation(135);
  setScale(1);
  followFinger();
  isAnimating = false;
  isActive = false;
  setAlpha(1);
  setVisible(true);
}

void DisinfectionTool::deactivate() {
  stopFollowing();
  setRotation(0);
  isAnimating = false;
  isActive = false;
}
