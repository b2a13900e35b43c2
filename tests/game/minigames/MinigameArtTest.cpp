/*
 * Checks that the minigame artwork can be used as the game expects: class names from the manifest
 * yield clips that accept the mouse, and both end panels fit their place on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameArtTest.h"
#include "data/Blueprint_SD.h"
#include "levels/minigames/views/MinigameManifest.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "states/levelstates/MinigameState.h"

namespace {

class MinigameArtTest : public GameArtTest {};

TEST_F(MinigameArtTest, EveryClassMadeByNameIsFoundAndTakesPresses) {
  for (const auto name : MinigameManifest::CLASSES) {
    const auto clip = DisplayUtils::getAsset(std::string(name));
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_TRUE(clip->mouseEnabled()) << name;
  }
}

// The panels drop to the middle of the screen, so they are drawn round their registration point.
TEST_F(MinigameArtTest, TheEndPanelsAreCentredAndClearOfTheButtonsBelow) {
  for (const char* key : {MinigameState::WIN_PANEL, MinigameState::LOSE_PANEL}) {
    const auto bounds = AssetFactory::getAsset(key)->getBounds(nullptr);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 4) << key;
    EXPECT_NEAR(bounds.y + bounds.height / 2, 0, 4) << key;
    // The panel comes to rest at y 384, so its lower edge must lie less than 246 below its own
    // origin: an edge at 240 ends at 624.
    EXPECT_LT(384 + bounds.y + bounds.height, 630) << key << " reaches the replay button";
  }
}

}  // namespace
