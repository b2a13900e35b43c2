#pragma once

#include <array>
#include <string_view>

// The interface art classes that windows and switches make by class name, so the art library
// must find each of them by that name.
struct InterfaceManifest {
  static constexpr std::array<std::string_view, 20> CLASSES = {
      "PlayAgainGraphics",       "CreditsGraphics",
      "SettingsGraphics",        "RateGraphics",
      "MoreGamesGraphics",       "CameraRollGraphics",
      "ParentsGraphics",         "WindowSettingsGraphics",
      "CreditsPopupGraphics",    "ForParentsPopupGraphics",
      "ForParentsTextGraphics",  "RateInfoGraphics",
      "ExitGameGraphics",        "CloseGraphics",
      "InfoCloseGraphics",       "ConfirmRateGraphics",
      "SettingsMusicOnGraphics", "SettingsMusicOffGraphics",
      "SettingsSfxOnGraphics",   "SettingsSfxOffGraphics",
  };
};
