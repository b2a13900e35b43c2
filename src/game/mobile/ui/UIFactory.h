#pragma once

#include <memory>

class CreditsWindow;
class SettingsWindow;

// Keeps the one settings window and the one credits window of the run: each getter makes its
// window on the first call and returns the same one afterwards.
class UIFactory {
 public:
  UIFactory() = delete;

  static std::shared_ptr<SettingsWindow> getSettingsView();
  static std::shared_ptr<CreditsWindow> getCreditsView();

 private:
  static void registerReset();

  static inline std::shared_ptr<SettingsWindow> settingsView;
  static inline std::shared_ptr<CreditsWindow> creditsView;
};
