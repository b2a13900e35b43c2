/*
 * Drags the view instead of the whole tool, so deactivate hides the view and activate must show it
 * again. animate ends that drag, and its isAnimating guard makes repeated calls harmless.
 */
#include "tools/JawsTool.h"

void JawsTool::activate() {
  view->setVisible(true);
  openPliers();
  followWith(view);
  isIdle = false;
  isAnimating = false;
  isActive = false;
  setAlpha(1);
  setVisible(true);
}

void JawsTool::deactivate() {
  stopFollowing();
  view->setVisible(false);
  setRotation(0);
  isAnimating = false;
  isActive = false;
  isIdle = false;
}

void JawsTool::animate() {
  if (isAnimating) return;
  isAnimating = true;
  isActive = true;
  isIdle = false;
  stopFollowing();
  getMouseUp().removeAll();
}

void JawsTool::openPliers() {
  view->gotoAndStop("open");
  opened = true;
}
