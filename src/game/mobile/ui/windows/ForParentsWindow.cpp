/*
 * Builds a framed popup with a close button and a text that scrolls by drag. The constructor lays
 * out the children, init hooks the arrival on the stage, and that arrival wires the close button
 * and sets up the scroller with the clock ticker that drives it. A press on close starts the
 * flight back, and the end of the flight is what unblocks the layers and takes the window off.
 */
#include "mobile/ui/windows/ForParentsWindow.h"

#include "components/display/Displayer.h"
#include "mobile/ui/buttons/CloseBtn.h"
#include "mobile/ui/text/ForParentsText.h"
#include "mobile/ui/windows/WindowMotion.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"
#include "runtime/scroll/TouchScroller.h"

std::shared_ptr<ForParentsWindow> ForParentsWindow::create() {
  return rt::create<ForParentsWindow>();
}

void ForParentsWindow::init() {
  addedToStage().add(rt::self(this), &ForParentsWindow::onAddedToStage);
}

ForParentsWindow::ForParentsWindow(rt::CreateKey)
    : closeBtn(rt::make<CloseBtn>()), text(rt::make<ForParentsText>()) {
  auto frame = DisplayUtils::getAsset("ForParentsPopupGraphics");
  addChild(frame);
  closeBtn->setPosition(CLOSE_BTN_POINT.x, CLOSE_BTN_POINT.y);
  frame->addChild(closeBtn);
  text->setPosition(TEXT_CONTENT_POINT.x, TEXT_CONTENT_POINT.y);
  frame->addChild(text);
}

void ForParentsWindow::onAddedToStage() {
  const auto self = rt::self(this);
  closeBtn->pointer().click.add(self, &ForParentsWindow::onCloseClicked);
  // A later arrival on the stage stops here, so one window never gets a second scroller or a
  // second ticker.
  if (textScroller) return;
  textScroller =
      rt::TouchScroller::create(text, VIEWPORT, rt::Rect::of(0, 0, text->width(), text->height()));
  // The clock holds the window weakly, so the scrolling ends with the window.
  rt::anim::addTicker(self, [scroller = std::weak_ptr(textScroller)](double dt) {
    if (const auto s = scroller.lock()) s->update(dt);
  });
}

void ForParentsWindow::onCloseClicked(rt::PointerEvent&) {
  const auto self = rt::self(this);
  // The y target follows the interface scale while x is fixed: at a scale of 0.7 the window
  // shrinks towards (190, 35).
  WindowMotion::flyBack(self, {190, 50 * DisplayUtils::INTERFACE_SCALE},
                        {self, &ForParentsWindow::onCloseEnd});
}

void ForParentsWindow::onCloseEnd() {
  Displayer::getInstance()->activateAllLayers();
  WindowMotion::remove(*this);
}
