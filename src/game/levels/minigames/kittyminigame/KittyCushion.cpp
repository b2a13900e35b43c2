/*
 * Turns presses on a transparent hotspot into one signal carrying the cushion's position, which
 * KittyMinigame uses to place the cat.
 */
#include "levels/minigames/kittyminigame/KittyCushion.h"

#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"

KittyCushion::KittyCushion(std::shared_ptr<rt::Clip> view)
    : view_(std::move(view)), hotspot(DisplayUtils::getAsset("CushionHotspot")) {
  addChild(view_);
  hotspot->setAlpha(0);
  addChild(hotspot);
}

void KittyCushion::listen() {
  const auto me = rt::self(this);
  hotspot->pointer().mouseDown.add(me, &KittyCushion::onPress);
  hotspot->pointer().mouseUp.add(me, &KittyCushion::onRelease);
}

void KittyCushion::onPress(rt::PointerEvent&) {
  // Further presses are dropped until onRelease clears the flag, so holding a cushion cannot
  // restart the jump.
  if (pressed) return;
  pressed = true;
  cushionPressed.dispatch(x(), y());
}

void KittyCushion::onRelease(rt::PointerEvent&) {
  pressed = false;
}
