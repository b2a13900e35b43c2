/*
 * Pairs the carrot's picture with a transparent hotspot that starts the drag when pressed, and
 * lets reset restore the looks for reuse.
 */
#include "levels/minigames/bunnyminigame/CarrotItem.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/input/Drag.h"
#include "runtime/lifetime/Self.h"

CarrotItem::CarrotItem(rt::CreateKey)
    : view(AssetFactory::getAsset(VIEW)), hotspot(DisplayUtils::getAsset("FoodHotspot")) {
  addChild(view);
  hotspot->setAlpha(0);
  hotspot->setScale(0.5);
  addChild(hotspot);
}

void CarrotItem::init() {
  // Done here because a constructor has no shared owner yet to pass on.
  hotspot->pointer().mouseDown.add(rt::self(this), &CarrotItem::onPress);
}

void CarrotItem::onPress(rt::PointerEvent&) {
  rt::startDrag(shared_from_this());
}

void CarrotItem::reset() {
  if (parent()) parent()->removeChild(this);
  setAlpha(1);
  setVisible(true);
  setScale(1);
  setRotation(0);
}
