/*
 * Wraps a gallery picture that shows a locked or unlocked look and sends its level id when
 * pressed. Setup picks the area that takes presses, and each change of the lock then swaps the
 * look and rebuilds the press subscription on that area.
 */
#include "levels/gallery/GalleryItem.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/lifetime/Self.h"

#include <utility>

GalleryItem::GalleryItem(rt::CreateKey, std::shared_ptr<rt::Clip> picture, std::string id)
    : id_(std::move(id)), item(std::move(picture)) {}

std::shared_ptr<rt::DisplayObject> GalleryItem::part(const std::string& name) const {
  return requireChild(*item, name, "GalleryItem");
}

void GalleryItem::init() {
  // The art comes with its input off; a picture without a hotspot must take presses itself.
  if (auto hotspot = item->getChildByName("hotspot")) {
    item->setMouseEnabled(false);
    item->setMouseChildren(true);
    hotspot->setMouseEnabled(true);
    pressArea_ = std::move(hotspot);
  } else {
    item->setMouseEnabled(true);
    pressArea_ = item;
  }
  // Needs pressArea_ already chosen, because setState subscribes on it.
  setLocked(true);
  addChild(item);
  part("locked")->setAlpha(LOCKED_ALPHA);
}

void GalleryItem::setLocked(bool locked) {
  locked_ = locked;
  setState();
}

void GalleryItem::setState() {
  part("locked")->setVisible(locked_);
  part("unlocked")->setVisible(!locked_);
  auto& presses = pressArea_->pointer().mouseDown;
  // Clearing first keeps repeated unlocking at one subscription. Calling setLocked(false) after a
  // press arms the picture for one more.
  presses.removeAll();
  if (!locked_) presses.addOnce(rt::self(this), &GalleryItem::onPress);
}

void GalleryItem::onPress(rt::PointerEvent&) {
  itemPressed.dispatch(id_);
}
