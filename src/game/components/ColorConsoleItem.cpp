/*
 * Wraps a picture so that a press on it reports the tint and id given at construction.
 */
#include "components/ColorConsoleItem.h"

#include "runtime/lifetime/Self.h"

ColorConsoleItem::ColorConsoleItem(rt::CreateKey, std::shared_ptr<rt::DisplayObject> picture,
                                   std::uint32_t tint, bool canColor, std::optional<std::string> id)
    : picture_(std::move(picture)), tint_(tint), canColor_(canColor), id_(std::move(id)) {
  // Without canColor the picture keeps its own colours, but a press still reports the tint.
  if (canColor_) picture_->setTint(tint_, TINT_AMOUNT);
  addChild(picture_);
}

void ColorConsoleItem::init() {
  pointer().mouseDown.add(rt::self(this), &ColorConsoleItem::onPress);
}

void ColorConsoleItem::onPress(rt::PointerEvent&) {
  itemClicked.dispatch(tint_, id_);
}
