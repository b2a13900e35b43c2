#include <gtest/gtest.h>

#include "data/Blueprint_SD.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"

namespace {

class ShellArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::resetAll();
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
  }
  void TearDown() override { rt::resetAll(); }
};

TEST_F(ShellArtTest, ScreensArtLoadsAndFillsTheWidestScreen) {
  for (const char* name : {"PreloaderGraphics", "CoverBackground", "GalleryBackgroundView"}) {
    const auto clip = DisplayUtils::getAsset(name);
    const auto bounds = clip->getBounds(nullptr);
    // The widest screen the geometry meets is 21:9; the fit centres the art by its width from
    // its origin.
    EXPECT_GE(bounds.width, 768.0 * 21 / 9) << name;
    EXPECT_NEAR(bounds.x, 0, 2) << name;
    EXPECT_NEAR(bounds.height, 768, 4) << name;
  }
  const auto splash = DisplayUtils::getAsset("PreloaderGraphics");
  ASSERT_NE(splash->getChildByName("logo"), nullptr);
}

TEST_F(ShellArtTest, ShellPiecesAreCentredOnTheirRegistrationPoint) {
  for (const char* key :
       {"ui.title_view", "map.helicopter_shadow_view", "panel.saved_panel_view"}) {
    const auto clip = AssetFactory::getAsset(key);
    const auto bounds = clip->getBounds(nullptr);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 4) << key;
    EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 4) << key;
  }
}

}  // namespace
