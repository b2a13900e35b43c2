/*
 * Pins the numbers that fit a 960x768 design to real screens: the visible size in design units,
 * the left margin, the interface scale and the size of a fingertip. A screen size goes through
 * AppData for the layer scales and visible size, and through DisplayUtils for the margin and the
 * sizes that depend on dpi. The results are read back from static fields, so a later measurement
 * replaces the earlier one. Tests of the interface scale and fingertip call DisplayUtils directly
 * and need no measured AppData.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameTest.h"

#include "data/AppData.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/device/Resets.h"

namespace {

class ScreenGeometryTest : public GameTest {
 protected:
  // Gives both classes the same size, as the tests compare AppData's visible width with
  // DisplayUtils' margin.
  static void measure(double width, double height, double dpi) {
    AppData::getInstance()->measureScreen(width, height);
    DisplayUtils::computeRescaleFactors(width, height, dpi);
  }
};

TEST_F(ScreenGeometryTest, AspectRatiosGiveTheVisibleWidthAndMargins) {
  struct Case {
    double width, height, newWidth, newHeight, leftOffset;
  };
  // For 1280x800 the scales are 1280/960 = 1.333 and 800/768 = 1.0417. The new width is
  // 1280/1.0417 = 1228.8, the new height 800/1.333 = 600, and the margin (1228.8 - 1024)/2 =
  // 102.4. At 5:4 both scales are equal and the margin turns negative, as 960 is narrower than
  // 1024.
  const Case cases[] = {
      {1024, 768, 1024, 720, 0},                                       // 4:3
      {2048, 1536, 1024, 720, 0},                                      // 4:3, retina
      {1280, 1024, 960, 768, -32},                                     // 5:4
      {1280, 800, 1228.8, 600, 102.4},                                 // 16:10
      {2560, 1600, 1228.8, 600, 102.4},                                // 16:10, larger
      {1920, 1080, 768.0 * 16 / 9, 540, (768.0 * 16 / 9 - 1024) / 2},  // 16:9
      {1366, 768, 1366, 768.0 * 960 / 1366, 171},                      // odd laptop size
  };
  for (const auto& c : cases) {
    measure(c.width, c.height, 132);
    const auto data = AppData::getInstance();
    const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(AppData::NEW_WIDTH, c.newWidth, 1e-6) << label;
    EXPECT_NEAR(AppData::NEW_HEIGHT, c.newHeight, 1e-6) << label;
    EXPECT_NEAR(DisplayUtils::LEFT_OFFSET, c.leftOffset, 1e-6) << label;
    // Wider than 5:4, the common layer scale is the height's.
    EXPECT_NEAR(std::min(data->appScaleX, data->appScaleY), c.height / 768, 1e-12) << label;
    // 1280x1024 is exactly 1.25, so the 5:4 row is checked here too.
    if (c.width / c.height >= 1.25) {
      EXPECT_NEAR(AppData::NEW_WIDTH, c.width * 768 / c.height, 1e-6) << label;
      EXPECT_NEAR(DisplayUtils::LEFT_OFFSET, (AppData::NEW_WIDTH - 1024) / 2, 1e-6) << label;
    }
  }
}

TEST_F(ScreenGeometryTest, PortraitReportEqualsLandscape) {
  measure(1024, 768, 132);
  const double scaleX = AppData::getInstance()->appScaleX;
  const double scaleY = AppData::getInstance()->appScaleY;
  // Copied now, because the second measurement below writes to the same static fields.
  const double wideW = AppData::NEW_WIDTH, wideH = AppData::NEW_HEIGHT;
  const double offset = DisplayUtils::LEFT_OFFSET, iface = DisplayUtils::INTERFACE_SCALE;

  restart();
  measure(768, 1024, 132);
  const auto portrait = AppData::getInstance();
  EXPECT_DOUBLE_EQ(portrait->appScaleX, scaleX);
  EXPECT_DOUBLE_EQ(portrait->appScaleY, scaleY);
  EXPECT_DOUBLE_EQ(AppData::NEW_WIDTH, wideW);
  EXPECT_DOUBLE_EQ(AppData::NEW_HEIGHT, wideH);
  EXPECT_DOUBLE_EQ(DisplayUtils::LEFT_OFFSET, offset);
  EXPECT_DOUBLE_EQ(DisplayUtils::INTERFACE_SCALE, iface);
}

TEST_F(ScreenGeometryTest, SquareScreenScalesByWidthAndShowsMoreThan960) {
  measure(1000, 1000, 132);
  const auto data = AppData::getInstance();
  // Narrower than 5:4 the width's scale is the smaller one: 1000/960 = 1.042 against 1000/768 =
  // 1.302. The wide-screen formula, width * 768 / height, does not hold here: it would give 768,
  // not 1200.
  EXPECT_DOUBLE_EQ(std::min(data->appScaleX, data->appScaleY), 1000.0 / 960);
  EXPECT_DOUBLE_EQ(AppData::NEW_WIDTH, 1200);
}

// The scale has three ranges by diagonal in inches: 0.75 below 6, then 6 divided by the diagonal,
// then 0.7 from 9.7 up. It therefore jumps from 0.75 to 1.0 at 6 inches and from about 0.619 back
// up to 0.7 at 9.7, and both limits belong to the range above them.
TEST_F(ScreenGeometryTest, InterfaceScaleFollowsTheDiagonalWithItsJumps) {
  struct Case {
    double width, height, dpi, scale;
    const char* what;
  };
  // 1440x1080 and 1164x1552 have whole diagonals (1800, 1940), so 6 and 9.7 inches are exact.
  const Case cases[] = {
      {1024, 768, 1280 / 5.0, 0.75, "5 inches"},
      {1024, 768, 1280 / 5.999, 0.75, "just under 6 inches"},
      {1440, 1080, 300, 1.0, "exactly 6 inches"},
      {1024, 768, 1280 / 6.988, 6 / 6.988, "6.988 inches"},
      {1024, 768, 1280 / 9.697, 6 / 9.697, "9.697 inches"},
      {1552, 1164, 200, 0.7, "exactly 9.7 inches"},
      {1024, 768, 50, 0.7, "25.6 inches"},
      {1024, 768, 0, 0.7, "DPI 0"},
  };
  for (const auto& c : cases) {
    DisplayUtils::computeRescaleFactors(c.width, c.height, c.dpi);
    EXPECT_NEAR(DisplayUtils::INTERFACE_SCALE, c.scale, 1e-9) << c.what;
  }
  // Written-out decimals check the middle range apart from the formula used in the table. The
  // tolerances allow for rounding: 6/9.697 is 0.618748.
  DisplayUtils::computeRescaleFactors(1024, 768, 1280 / 9.697);
  EXPECT_NEAR(DisplayUtils::INTERFACE_SCALE, 0.61875, 1e-5);
  DisplayUtils::computeRescaleFactors(1024, 768, 1280 / 6.988);
  EXPECT_NEAR(DisplayUtils::INTERFACE_SCALE, 0.8586, 1e-4);
}

// A 768x1024 screen at 132 dpi (9.697 inches) shows a 768x576 stage: the corner buttons are sized
// by the whole screen, a fingertip by the stage's pixels (7 mm is 36.4 of them, 48.5 units).
TEST_F(ScreenGeometryTest, ALetterboxedStageTakesTheWholeScreensDiagonal) {
  DisplayUtils::computeRescaleFactors(768, 576, 132, std::hypot(768, 1024));
  EXPECT_NEAR(DisplayUtils::INTERFACE_SCALE, 6 / (1280 / 132.0), 1e-9);
  EXPECT_NEAR(DisplayUtils::FINGERTIP, 7 / 25.4 * 132 / 0.75, 1e-9);
  // Without the fourth argument the stage's own diagonal counts: 960 pixels, or 7.27 inches, which
  // gives 0.825 instead of 0.619.
  DisplayUtils::computeRescaleFactors(768, 576, 132);
  EXPECT_NEAR(DisplayUtils::INTERFACE_SCALE, 6 / (960 / 132.0), 1e-9);
}

// 7 mm of the glass in design units, on the phones and the tablet the game is sized for.
TEST_F(ScreenGeometryTest, AFingertipIsSevenMillimetresOfTheScreen) {
  struct Case {
    int width, height;
    double dpi, units;
  };
  // On the 2732x2048 tablet 7 mm is 7/25.4 * 264 = 72.8 pixels, and a design unit is 2048/768 =
  // 2.667 pixels, which gives 27.3 units. The row with dpi 0 still expects a usable size: 26.5
  // units is what 96 dpi would give at this scale.
  const Case cases[] = {
      {800, 480, std::hypot(800, 480) / 4.3, 95.7},
      {2400, 1080, std::hypot(2400, 1080) / 6.4, 80.6},
      {2732, 2048, 264, 27.3},
      {1024, 768, 0, 26.5},
  };
  for (const auto& c : cases) {
    DisplayUtils::computeRescaleFactors(c.width, c.height, c.dpi);
    EXPECT_NEAR(DisplayUtils::FINGERTIP, c.units, 0.05) << c.width << "x" << c.height;
  }
}

TEST_F(ScreenGeometryTest, NoScreenIsHighResolution) {
  DisplayUtils::setGraphicsToSD();
  DisplayUtils::determineHDScreen("ios");
  EXPECT_FALSE(DisplayUtils::IS_HD_SCREEN);
}

}  // namespace
