/*
 * Checks how a stage is fitted to a screen when it may not be narrower than a given
 * width-to-height ratio.
 */
#include "runtime/display/StageFit.h"

#include <gtest/gtest.h>

namespace {

TEST(StageFit, AScreenNarrowerThanTheStageMayBeShowsItBetweenTwoBands) {
  struct Case {
    int screenWidth, screenHeight;
    rt::StageFit fit;
  };
  // At 4:3 a 768 by 1024 screen leaves a stage 768 / (4/3) = 576 high, and the spare 448 splits
  // into two bands of 224. Wider screens are filled completely, without side bands.
  const Case cases[] = {
      {1024, 768, {1024, 768, 0, 0}},
      {2400, 1080, {2400, 1080, 0, 0}},
      {768, 1024, {768, 576, 0, 224}},
      {1000, 1000, {1000, 750, 0, 125}},
      {1280, 1024, {1280, 960, 0, 32}},
      {1080, 1920, {1080, 810, 0, 555}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto fit = rt::StageFit::onScreen(c.screenWidth, c.screenHeight, 4.0 / 3.0);
    const std::string on = std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight);
    EXPECT_EQ(fit.width, c.fit.width) << on;
    EXPECT_EQ(fit.height, c.fit.height) << on;
    EXPECT_EQ(fit.left, c.fit.left) << on;
    EXPECT_EQ(fit.top, c.fit.top) << on;
    EXPECT_EQ(fit.screenWidth, c.screenWidth) << on;
    EXPECT_EQ(fit.screenHeight, c.screenHeight) << on;
  }
}

}  // namespace
