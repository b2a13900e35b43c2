/*
 * Checks that art is made from registry keys, that each call gives a clip of its own, and that
 * every key leads to a separate file. The fixture points the art library at the test fixtures and
 * hands the SD registry to AssetFactory, which needs it before it can make anything. Art asked for
 * by key comes with input off, while art asked for by class name through DisplayUtils keeps it on.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "data/Blueprint_SD.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/art/ArtError.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"

namespace {

class AssetFactoryTest : public ::testing::Test {
 protected:
  // The reset has to come first: it also drops the registry, so running it later would undo the
  // setup.
  void SetUp() override {
    rt::resetAll();
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) /
                                   "tests/game/fixtures");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
    AssetFactory::setGraphicsToSD();
  }
  void TearDown() override { rt::resetAll(); }

  // Walks the whole tree, since a child with input left on could still take presses. Containers
  // are checked for both flags, other objects only for their own.
  static void expectNoInput(const rt::DisplayObject& object) {
    EXPECT_FALSE(object.mouseEnabled()) << object.name();
    if (const auto* container = dynamic_cast<const rt::Container*>(&object)) {
      EXPECT_FALSE(container->mouseChildren()) << object.name();
      for (const auto& child : container->children())
        expectNoInput(*child);
    }
  }
};

TEST_F(AssetFactoryTest, EveryCallMakesAnIndependentClip) {
  const auto first = AssetFactory::getAsset("ui.replay_button_view");
  const auto second = AssetFactory::getAsset("ui.replay_button_view");
  ASSERT_NE(first, second);
  // If the two clips shared their children, the second face would read 0.2 as well.
  first->getChildByName("face")->setAlpha(0.2);
  first->setX(500);
  EXPECT_EQ(second->getChildByName("face")->alpha(), 1);
  EXPECT_EQ(second->x(), 0);
}

TEST_F(AssetFactoryTest, PlacesTheClipAndTurnsItsInputOffThroughout) {
  const auto placed = AssetFactory::getAsset("ui.replay_button_view", 72, -3);
  EXPECT_EQ(placed->x(), 72);
  EXPECT_EQ(placed->y(), -3);
  ASSERT_NE(placed->getChildByName("arrow"), nullptr);
  expectNoInput(*placed);

  const auto unplaced = AssetFactory::getAsset("fx.snowflake");
  EXPECT_EQ(unplaced->x(), 0);
  EXPECT_EQ(unplaced->y(), 0);
}

TEST_F(AssetFactoryTest, ArtMadeByClassNameTakesPresses) {
  const auto clip = DisplayUtils::getAsset("PlayAgainGraphics");
  EXPECT_TRUE(clip->mouseEnabled());
  EXPECT_TRUE(clip->mouseChildren());
  EXPECT_TRUE(clip->getChildByName("face")->mouseEnabled());
  EXPECT_THROW(DisplayUtils::getAsset("NoSuchGraphics"), rt::ArtError);
}

TEST_F(AssetFactoryTest, UnknownKeysFailWithTheDictionaryMessage) {
  // The second name is the art class behind "ui.replay_button_view". It is not a key, so the
  // factory refuses it although DisplayUtils accepts it.
  for (const std::string key : {"ui.replay_button", "PlayAgainGraphics", ""}) {
    try {
      AssetFactory::getAsset(key);
      ADD_FAILURE() << "no error for " << key;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "Asset " + key + " not defined in dictionary");
    }
    // For the same unknown keys getClass returns null where getAsset throws.
    EXPECT_EQ(AssetFactory::getClass(key), nullptr) << key;
  }
}

TEST_F(AssetFactoryTest, ArtBeforeTheRegistryIsHandedOverIsAnError) {
  rt::resetAll();
  EXPECT_THROW(AssetFactory::getAsset("fx.snowflake"), std::logic_error);
}

TEST_F(AssetFactoryTest, GetClassGivesTheClassWithoutAnInstance) {
  const auto snowflake = AssetFactory::getClass("fx.snowflake");
  ASSERT_NE(snowflake, nullptr);
  const auto clip = snowflake->create();
  EXPECT_NE(clip->getChildByName("flake"), nullptr);
  EXPECT_FALSE(AssetFactory::getHD());
  EXPECT_EQ(AssetFactory::HDFACTOR, 1);
}

TEST_F(AssetFactoryTest, EveryKeyReachesItsOwnArtFile) {
  auto& library = rt::ArtLibrary::shared();
  std::set<std::filesystem::path> files;
  for (const auto& entry : Blueprint_SD::getInstance()->entries()) {
    const auto file = library.fileForKey(entry.key);
    // The insert fails when an earlier key already led to this file.
    EXPECT_TRUE(files.insert(file).second) << entry.key << " shares " << file;
    EXPECT_EQ(file.extension(), ".svg") << entry.key;
    const auto relative = file.lexically_relative(library.artFolder()).generic_string();
    // A key with a class of its own name maps to "classes/PlayAgainGraphics.svg", for example.
    // Otherwise the first dot becomes a folder, so "fx.snowflake" maps to "fx/snowflake.svg", and
    // a key without a dot stays at the top of the art folder.
    if (entry.artClass != entry.key) {
      EXPECT_EQ(relative, "classes/" + entry.artClass + ".svg") << entry.key;
    } else {
      std::string expected = entry.key;
      if (const auto dot = expected.find('.'); dot != std::string::npos) expected[dot] = '/';
      EXPECT_EQ(relative, expected + ".svg") << entry.key;
    }
  }
}

}  // namespace
