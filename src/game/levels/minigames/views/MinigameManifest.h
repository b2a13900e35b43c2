#pragma once

#include <array>
#include <string_view>

// The minigames' art classes made by class name, so the art library must find each of them by
// that name.
struct MinigameManifest {
  static constexpr std::array<std::string_view, 10> CLASSES = {
      "AlphaOverlay",
      "PuppyMinigameBackground",
      "FoodHotspot",
      "PonyMinigameBackground",
      "HorseShoeContainer",
      "HorseshoeMask",
      "KittyMinigameBackground",
      "CushionHotspot",
      "ChipmunkMinigameBackground",
      "BunnyMinigameBackground",
  };
};
