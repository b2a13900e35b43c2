/*
 * Checks that a failed lookup of a child in game art tells a reader which art file, which child
 * and which class are involved. The fixture resets the runtime, points the art library at the
 * source tree's assets and picks the SD blueprint, so the cases work on the real lamp clip. They
 * then search the exception's text for fragments rather than comparing it whole.
 */
#include "mobile/utils/RequireChild.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Blueprint_SD.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"

namespace {

class RequireChildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::resetAll();
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
    AssetFactory::setGraphicsToSD();
  }
  void TearDown() override { rt::resetAll(); }

  // Turns the exception into text. Another exception type passes through and fails the test, and
  // the fallback text holds none of the fragments searched for, so a lookup that wrongly succeeds
  // fails as well.
  static std::string errorOf(const rt::Container& art, const std::string& path) {
    try {
      requireChild(art, path, "Lamp");
    } catch (const MissingArtChild& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(RequireChildTest, AMissingChildNamesTheArtFileTheChildAndTheClass) {
  const auto lamp = AssetFactory::getAsset("lamp.lamp_view");
  const std::string text = errorOf(*lamp, "nowhere");
  EXPECT_NE(text.find("\"art/lamp/lamp_view.svg\""), std::string::npos) << text;
  EXPECT_NE(text.find("lamp.lamp_view"), std::string::npos) << text;
  EXPECT_NE(text.find("no child \"nowhere\""), std::string::npos) << text;
  EXPECT_NE(text.find("Lamp needs"), std::string::npos) << text;
}

// A child deeper down is found by its path; a path that breaks off names the whole path, and the
// file of the clip above that was made from art.
TEST_F(RequireChildTest, APathOfNamesReachesDeeperChildren) {
  const auto lamp = AssetFactory::getAsset("lamp.lamp_view");
  const auto button = lamp->getChild<rt::Container>("onButton");
  // Stops the test on null, since button is dereferenced below.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(requireChild(*lamp, "onButton", "Lamp"), button);
  const std::string text = errorOf(*lamp, "onButton/nowhere");
  EXPECT_NE(text.find("no child \"onButton/nowhere\""), std::string::npos) << text;
  const std::string inner = errorOf(*button, "nowhere");
  EXPECT_NE(inner.find("\"art/lamp/lamp_view.svg\""), std::string::npos) << inner;
}

TEST_F(RequireChildTest, ClassNamesReadAsTheCodeWritesThem) {
  // This names the fixture itself, not the class TEST_F derives from it, and the fixture sits in
  // the unnamed namespace.
  EXPECT_EQ(classNameOf(typeid(RequireChildTest)), "(anonymous namespace)::RequireChildTest");
  EXPECT_EQ(classNameOf(typeid(MissingArtChild)), "MissingArtChild");
}

}  // namespace
