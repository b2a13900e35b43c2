/*
 * Builds the settings popup and handles its two ways out. The constructor places four controls in
 * the frame, and init listens to exit and close. Both handlers go through flyBack and differ just
 * in the end action they pass, which removes the window, sends its signal and unblocks the layers
 * in an order of its own.
 */
#include "mobile/ui/windows/SettingsWindow.h"

#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/SoundBootstrap.h"
#include "mobile/ui/buttons/CloseBtn.h"
#include "mobile/ui/buttons/ExitGameBtn.h"
#include "mobile/ui/buttons/SfxBtn.h"
#include "mobile/ui/buttons/SoundBtn.h"
#include "mobile/ui/windows/WindowMotion.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"

namespace {

template <class T>
void place(rt::Container& frame, const std::shared_ptr<T>& control, rt::Point at) {
  // The control becomes a child of the frame, so the point is in the frame's coordinates.
  control->setPosition(at.x, at.y);
  frame.addChild(control);
}

}  // namespace

std::shared_ptr<SettingsWindow> SettingsWindow::create() {
  return rt::create<SettingsWindow>();
}

SettingsWindow::SettingsWindow(rt::CreateKey)
    : frame(DisplayUtils::getAsset("WindowSettingsGraphics")),
      exitBtn(rt::make<ExitGameBtn>()),
      closeBtn(rt::make<CloseBtn>()) {
  addChild(frame);
  // No field keeps the two switches, since this class does not address them again once they are
  // placed.
  place(*frame, rt::create<SoundBtn>(), SOUND_BTN_POINT);
  place(*frame, rt::create<SfxBtn>(), SFX_BTN_POINT);
  place(*frame, exitBtn, EXIT_BTN_POINT);
  place(*frame, closeBtn, CLOSE_BTN_POINT);
}

void SettingsWindow::init() {
  const auto self = rt::self(this);
  closeBtn->pointer().click.add(self, &SettingsWindow::onCloseClicked);
  exitBtn->pointer().click.add(self, &SettingsWindow::onExitClicked);
}

void SettingsWindow::onCloseClicked(rt::PointerEvent&) {
  flyBack(&SettingsWindow::onCloseEnd);
}

void SettingsWindow::onExitClicked(rt::PointerEvent&) {
  flyBack(&SettingsWindow::onExitEnd);
}

// atEnd runs when the flight is over. Since a second flight replaces the first, a press on close
// followed by one on exit within the 0.6 s ends in onExitEnd alone.
void SettingsWindow::flyBack(void (SettingsWindow::*atEnd)()) {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SOAP_BUBBLE_2);
  const auto self = rt::self(this);
  // The target lies 40 units in from the right edge; at an interface scale of 0.7 its y is 28.
  WindowMotion::flyBack(self, {AppData::NEW_WIDTH - 40, 40 * DisplayUtils::INTERFACE_SCALE},
                        {self, atEnd});
}

void SettingsWindow::onCloseEnd() {
  Displayer::getInstance()->activateAllLayers();
  closed.dispatch();
  WindowMotion::remove(*this);
}

void SettingsWindow::onExitEnd() {
  WindowMotion::remove(*this);
  exitClicked.dispatch();
  Displayer::getInstance()->activateAllLayers();
}
