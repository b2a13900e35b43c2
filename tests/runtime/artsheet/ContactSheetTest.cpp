/*
 * Draws contact sheets from the fixture art and checks cell counts, reported problems and single
 * pixels. Each test builds its own ArtLibrary and passes a key prefix that selects the files. The
 * pixel tests depend on the sheet's layout, so a change to its margins, header or cell size moves
 * the positions they read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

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
  // The cell starts at x 12 and is 240 wide, so 12 + 120 is its middle; the sample is taken 30 to
  // the right of that.
  const std::uint32_t centre = image.at(12 + 120 + 30, 56 + 8 + 95);
  // The mask drops the top byte, leaving red, green and blue to compare.
  EXPECT_EQ(centre & 0xffffff, 0xffd23fu);
}

// The puppy fixture starts its coral wound hidden; nothing else in it is coral.
TEST(ContactSheet, PartsThatStartHiddenAreDrawnFadedAndCounted) {
  ArtLibrary library(kFixtures);
  const ContactSheet sheet = drawContactSheet(library, "character.");
  ASSERT_EQ(sheet.cells, 1);
  EXPECT_EQ(sheet.hiddenParts, 1);
  const Image& image = *sheet.image;
  int coral = 0, fullCoral = 0;
  for (int y = 56; y < 56 + 8 + 190; ++y)
    for (int x = 12; x < 12 + 240; ++x) {
      const std::uint32_t p = image.at(x, y);
      const int r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
      // The loose test needs only red well above green and blue, so faded coral still passes. The
      // next one allows a total difference below 24 from ff7f6e, which only nearly undiluted coral
      // meets.
      if (r > 200 && r - g > 70 && r - b > 70) ++coral;
      if (std::abs(r - 0xff) + std::abs(g - 0x7f) + std::abs(b - 0x6e) < 24) ++fullCoral;
    }
  EXPECT_GT(coral, 100) << "the wound is drawn";
  EXPECT_GT(fullCoral, 0) << "and boxed";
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
  // The sink refers to the local warnings vector, so it is removed before the first ASSERT, which
  // could return from the test early.
  log::setSink({});
  ASSERT_TRUE(written) << error;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("broken_view.svg"), std::string::npos);
  const auto image = readPng(path.string(), &error);
  ASSERT_TRUE(image) << error;
  // One left margin and two cells, each with its own gap, give 12 + 2 * 252 = 516.
  EXPECT_EQ(image->width, 12 + 2 * (240 + 12));  // the two ui. files side by side
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace rt
