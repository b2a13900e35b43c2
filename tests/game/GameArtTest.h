#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "data/Blueprint_SD.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"

// The game's own art folder and key registry, fresh for every test, without a stage.
class GameArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::resetAll();
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
  }
  void TearDown() override { rt::resetAll(); }
};
