/*
 * Turns a pointer press into itemClicked, with restriction deciding whether a listener exists and
 * two flags checked at each press.
 */
#include "menu/listitems/BasicListItem.h"

#include "runtime/lifetime/Self.h"

BasicListItem::BasicListItem(rt::CreateKey, std::shared_ptr<rt::DisplayObject> picture)
    : view_(std::move(picture)) {
  if (view_) addChild(view_);
}

// The first listener is attached here, not in the constructor.
void BasicListItem::init() {
  unrestrict();
}

void BasicListItem::restrict() {
  restricted_ = true;
  pointer().mouseDown.remove(this, &BasicListItem::onPress);
}

void BasicListItem::unrestrict() {
  restricted_ = false;
  pointer().mouseDown.add(rt::self(this), &BasicListItem::onPress);
}

void BasicListItem::onPress(rt::PointerEvent&) {
  if (blocked_ || locked_) return;
  animate();
  itemClicked.dispatch(id());
}
