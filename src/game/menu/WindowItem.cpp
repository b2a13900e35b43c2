/*
 * Shows one frame at a time and swings in two beats: the half frame at once, the final one by a
 * delayed call.
 */
#include "menu/WindowItem.h"

#include <string>

#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

WindowItem::WindowItem(rt::CreateKey, std::shared_ptr<rt::Clip> shutter)
    : frames_(numberedChildren(*shutter, "anim_")) {
  for (int frame = SHUT; frame <= OPEN; ++frame)
    requireChild(*shutter, "anim_" + std::to_string(frame), "WindowItem");
  addChild(shutter);
  setMouseEnabled(false);
  setMouseChildren(false);
  showFrame(SHUT);
}

void WindowItem::openWindow() {
  swingTo(OPEN);
}

void WindowItem::closeWindow() {
  swingTo(SHUT);
}

void WindowItem::swingTo(int frame) {
  const auto self = rt::self(this);
  // Open at 0 and close at 0.03: without this, the open frame would flash up at 0.06 before the
  // shut one at 0.09.
  rt::anim::killDelayedCallsTo(self, &WindowItem::showFrame);
  showFrame(HALF);
  rt::anim::delayedCall(SWING_TIME, {self, &WindowItem::showFrame, frame});
}

void WindowItem::showFrame(int frame) {
  frame_ = frame;
  for (std::size_t i = 0; i < frames_.size(); ++i)
    frames_[i]->setVisible(static_cast<int>(i) == frame);
}
