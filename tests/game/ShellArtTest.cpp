#include <gtest/gtest.h>

#include "GameArtTest.h"
#include "data/Blueprint_SD.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"

namespace {

class ShellArtTest : public GameArtTest {};

TEST_F(ShellArtTest, ScreensArtLoadsAndFillsTheWidestScreen) {
  struct Case {
    const char* name;
    // Where the art starts: the gallery's backdrop reaches left of its origin, so that its
    // middle is the middle of the saved-pets gallery that stands on it.
    double left;
  };
  for (const auto& c : {Case{"PreloaderGraphics", 0}, Case{"CoverBackground", 0},
                        Case{"GalleryBackgroundView", -213}}) {
    const auto clip = DisplayUtils::getAsset(c.name);
    const auto bounds = clip->getBounds(nullptr);
    // The widest screen the geometry meets is 21:9; the fit centres the art by its bounds.
    EXPECT_GE(bounds.width, 768.0 * 21 / 9) << c.name;
    EXPECT_NEAR(bounds.x, c.left, 2) << c.name;
    EXPECT_NEAR(bounds.height, 768, 4) << c.name;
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
