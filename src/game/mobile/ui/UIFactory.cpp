/*
 * Builds the shared windows on demand and holds them in static pointers, which a reset empties so
 * that the next getter call makes a new window.
 */
#include "mobile/ui/UIFactory.h"

#include "mobile/ui/windows/CreditsWindow.h"
#include "mobile/ui/windows/SettingsWindow.h"
#include "runtime/device/Resets.h"

void UIFactory::registerReset() {
  // A function-local static, so the callback is registered once although both getters call this.
  static const rt::OnReset onReset([] {
    settingsView.reset();
    creditsView.reset();
  });
}

std::shared_ptr<SettingsWindow> UIFactory::getSettingsView() {
  registerReset();
  if (!settingsView) settingsView = SettingsWindow::create();
  return settingsView;
}

std::shared_ptr<CreditsWindow> UIFactory::getCreditsView() {
  registerReset();
  if (!creditsView) creditsView = CreditsWindow::create();
  return creditsView;
}
