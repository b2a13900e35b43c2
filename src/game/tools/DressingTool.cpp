/*
 * Shows the list's first piece as a child during the drag and takes it off the list at hand-over.
 * The activated flag lets one activate yield at most one piece.
 */
#include "tools/DressingTool.h"

#include "runtime/anim/DelayedCall.h"

void DressingTool::activate() {
  if (!ready() || currentBandages->empty()) return;
  activated = true;
  view = currentBandages->front();
  addChild(view);
  followFinger();
}

void DressingTool::deactivate() {
  if (carrying()) removeChild(view);
}

std::shared_ptr<rt::DisplayObject> DressingTool::getCurrentBandage() {
  if (!activated) return nullptr;
  activated = false;
  stopFollowing();
  // The list belongs to the pet; it may have been emptied since the pick.
  if (currentBandages->empty()) return nullptr;
  auto piece = currentBandages->front();
  currentBandages->erase(currentBandages->begin());
  handedOver();
  return piece;
}

void DressingTool::handedOver() {
  raiseNextFrame(currentBandages->empty() ? complete : action);
}

void DressingTool::raiseNextFrame(rt::Signal<>& signal) {
  // The signal is captured by reference and must outlive the delay; complete and action are
  // members, and the call is tied to the tool that owns them.
  rt::anim::delayedCall(0, {shared_from_this(), [&signal] { signal.dispatch(); }});
}
