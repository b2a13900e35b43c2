#include "tools/DisinfectionTool.h"

void DisinfectionTool::activate() {
  setRotation(135);
  followFinger();
  isAnimating = false;
  isActive = false;
  setAlpha(1);
  setVisible(true);
  setScale(1);
}

void DisinfectionTool::deactivate() {
  stopFollowing();
  setRotation(0);
  isAnimating = false;
  isActive = false;
}
