/*
 * Builds the credits frame with its close control and runs the closing sequence: a click plays the
 * sound and starts the flight, whose end calls onCloseEnd.
 */
#include "mobile/ui/windows/CreditsWindow.h"

#include "components/display/Displayer.h"
#include "data/SoundBootstrap.h"
#include "mobile/ui/buttons/CloseBtn.h"
#include "mobile/ui/windows/WindowMotion.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"

std::shared_ptr<CreditsWindow> CreditsWindow::create() {
  return rt::create<CreditsWindow>();
}

void CreditsWindow::init() {
  closeBtn->pointer().click.add(rt::self(this), &CreditsWindow::onCloseClicked);
}

CreditsWindow::CreditsWindow(rt::CreateKey) : closeBtn(rt::make<CloseBtn>()) {
  auto frame = DisplayUtils::getAsset("CreditsPopupGraphics");
  addChild(frame);
  // The control is a child of the frame, so this point is in the frame's coordinates and moves
  // with it.
  closeBtn->setPosition(CLOSE_BTN_POINT.x, CLOSE_BTN_POINT.y);
  frame->addChild(closeBtn);
}

void CreditsWindow::onCloseClicked(rt::PointerEvent&) {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SOAP_BUBBLE_2);
  const auto self = rt::self(this);
  // Only the second coordinate follows the interface scale: at a scale of 2 the target is {50,
  // 100}.
  WindowMotion::flyBack(self, {50, 50 * DisplayUtils::INTERFACE_SCALE},
                        {self, &CreditsWindow::onCloseEnd});
}

void CreditsWindow::onCloseEnd() {
  // Waiting for the flight's end keeps any block on the layers in place while the window is still
  // moving.
  Displayer::getInstance()->activateAllLayers();
  WindowMotion::remove(*this);
}
