/*
 * Writes stages to PNG files in the temporary folder, reads them back and checks the size and a
 * few chosen pixels. One test covers the bare stage and a stage with no size, the other a stage
 * fitted to a taller screen.
 */
#include "runtime/render/StageShot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestShapes.h"
#include "runtime/image/Png.h"

namespace {

TEST(StageShotTest, WritesTheStageAtItsSizeOnWhite) {
  const auto path = (std::filesystem::temp_directory_path() / "stage-shot-test.png").string();
  rt::Stage stage(40, 30, 132);
  auto moved = box(0, 0, 5, 5, 0xe0457b);
  moved->setPosition(30, 20);
  stage.addChild(moved);
  std::string error;
  ASSERT_TRUE(rt::writeStageShot(stage, path, &error)) << error;
  const auto shot = rt::readPng(path, &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width, 40);
  EXPECT_EQ(shot->height, 30);
  EXPECT_EQ(shot->at(1, 1), 0xffffffffu);
  // The box covers x 30 to 34 and y 20 to 24 once moved, so (32, 22) is its middle.
  EXPECT_EQ(shot->at(32, 22), 0xffe0457bu);
  std::filesystem::remove(path);

  rt::Stage empty(0, 0, 0);
  EXPECT_FALSE(rt::writeStageShot(empty, path, &error));
  // The earlier shot was removed above, so a file here could only come from the refused write.
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A 40x30 stage on a 40x60 screen: the bands carry on its top and bottom rows.
TEST(StageShotTest, AScreenShotShowsTheBandsAsTheStagesEdgesCarriedOn) {
  const auto path = (std::filesystem::temp_directory_path() / "screen-shot-test.png").string();
  rt::Stage stage(40, 30, 132);
  stage.addChild(box(0, 0, 40, 1, 0x3a7d44));
  stage.addChild(box(0, 29, 20, 1, 0xe0457b));
  // The stage fits the width at scale 1, which leaves 60 − 30 = 30 rows: 15 above and 15 below.
  // Stage row 0 is therefore screen row 15.
  const auto fit = rt::StageFit::onScreen(40, 60, 4.0 / 3.0);
  std::string error;
  ASSERT_TRUE(rt::writeScreenShot(stage, fit, path, &error)) << error;
  const auto shot = rt::readPng(path, &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width, 40);
  EXPECT_EQ(shot->height, 60);
  EXPECT_EQ(shot->at(10, 0), 0xff3a7d44u);
  EXPECT_EQ(shot->at(10, 15), 0xff3a7d44u) << "the stage's top row";
  EXPECT_EQ(shot->at(10, 30), 0xffffffffu) << "inside the stage";
  EXPECT_EQ(shot->at(10, 59), 0xffe0457bu);
  // The lower box is only 20 wide, so the band below is coloured at x = 10 and white at x = 30.
  EXPECT_EQ(shot->at(30, 59), 0xffffffffu);
  std::filesystem::remove(path);
}

}  // namespace
