#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "runtime/host/StageHost.h"

// A fresh game's art, sounds, saved-record folder and layers on a headless stage of the given
// size, for timing one piece of the game; the caller adds the frame steps it needs.
inline std::unique_ptr<rt::StageHost> gameBenchStage(const std::string& name, int width,
                                                     int height) {
  rt::resetAll();
  const auto folder = std::filesystem::temp_directory_path() / ("mossmend-bench-" + name);
  std::filesystem::create_directories(folder);
  AppData::setDataFolder(folder);
  auto host = std::make_unique<rt::StageHost>(width, height, 132);
  rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
  AssetFactory::setBlueprint(Blueprint_SD::getInstance());
  AppData::getInstance()->measureScreen(width, height);
  SoundBootstrap::getInstance();
  host->stage()->addChild(Displayer::getInstance());
  Displayer::getInstance()->resize();
  return host;
}
