#include "runtime/render/StageShot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TestShapes.h"
#include "runtime/image/Png.h"

namespace {

TEST(StageShotTest, WritesTheStageAtItsSizeOnWhite) {
  const auto path = (std::filesystem::temp_directory_path() /
                     ("stage-shot-test-" + std::to_string(getpid()) + ".png"))
                        .string();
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
  EXPECT_EQ(shot->at(32, 22), 0xffe0457bu);
  std::filesystem::remove(path);

  rt::Stage empty(0, 0, 0);
  EXPECT_FALSE(rt::writeStageShot(empty, path, &error));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
