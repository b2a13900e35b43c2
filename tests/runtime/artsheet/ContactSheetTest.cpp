#include <gtest/gtest.h>

#include "runtime/artsheet/ContactSheet.h"
#include "runtime/device/Log.h"
#include "runtime/image/Png.h"

namespace rt {
namespace {

const std::filesystem::path kFixtures = MOSSMEND_SOURCE_DIR "/tests/runtime/art/fixtures";

TEST(ContactSheet, DrawsACellPerFileAndListsTheFilesThatFail) {
  ArtLibrary library(kFixtures);
  const ContactSheet sheet = drawContactSheet(library, "");
  EXPECT_EQ(sheet.cells, static_cast<int>(library.list().size()));
  ASSERT_EQ(sheet.problems.size(), 1u);
  EXPECT_NE(sheet.problems[0].find("broken_view.svg:2:"), std::string::npos) << sheet.problems[0];
  ASSERT_TRUE(sheet.image);
  EXPECT_GT(sheet.image->width, 0);
}

TEST(ContactSheet, APrefixKeepsOnlyItsKeysAndTheFirstFrameIsDrawn) {
  ArtLibrary library(kFixtures);
  const ContactSheet sheet = drawContactSheet(library, "Play");
  ASSERT_EQ(sheet.cells, 1);
  EXPECT_TRUE(sheet.problems.empty());
  // The one cell's picture centre shows the button's sun face, drawn from its first frame.
  const Image& image = *sheet.image;
  const std::uint32_t centre = image.at(12 + 120 + 30, 56 + 8 + 95);
  EXPECT_EQ(centre & 0xffffff, 0xffd23fu);
}

TEST(ContactSheet, WritesAPngAndLogsTheFilesThatFail) {
  ArtLibrary library(kFixtures);
  const auto path = std::filesystem::temp_directory_path() / "mossmend-art-sheet.png";
  std::vector<std::string> warnings;
  log::setSink([&](log::Level level, const std::string& line) {
    if (level == log::Level::Warning) warnings.push_back(line);
  });
  std::string error;
  const bool written = writeContactSheet(library, "ui.", path.string(), &error);
  log::setSink({});
  ASSERT_TRUE(written) << error;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("broken_view.svg"), std::string::npos);
  const auto image = readPng(path.string(), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 12 + 2 * (240 + 12));  // the two ui. files side by side
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace rt
