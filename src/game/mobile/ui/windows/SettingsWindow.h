#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

class CloseBtn;
class ExitGameBtn;

// The settings window: the music and effects switches, exit and close. Promises:
// - listens to its controls from its creation;
// - close and exit both shrink it into the top-right corner; at the end, close unblocks the
//   layers, sends `closed` and leaves its layer, while exit leaves its layer, sends `exitClicked`
//   and then unblocks.
class SettingsWindow : public rt::Container, public rt::TwoStep {
 public:
  static constexpr rt::Point SOUND_BTN_POINT{344, 170};
  static constexpr rt::Point SFX_BTN_POINT{104, 78};
  static constexpr rt::Point EXIT_BTN_POINT{109, 262};
  static constexpr rt::Point CLOSE_BTN_POINT{430, 15};

  static std::shared_ptr<SettingsWindow> create();
  explicit SettingsWindow(rt::CreateKey);

  const char* className() const override { return "SettingsWindow"; }

  rt::Signal<> exitClicked;
  rt::Signal<> closed;

 private:
  void init() override;
  void onCloseClicked(rt::PointerEvent& e);
  void onExitClicked(rt::PointerEvent& e);
  void onCloseEnd();
  void onExitEnd();
  void flyBack(void (SettingsWindow::*atEnd)());

  std::shared_ptr<rt::Clip> frame;
  std::shared_ptr<ExitGameBtn> exitBtn;
  std::shared_ptr<CloseBtn> closeBtn;
};
