#include "runtime/window/detail/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, FitsTheFrameCentredAndMapsPointsBack) {
  struct Case {
    int windowW, windowH;
    double scale, left, top;
  };
  const Case cases[] = {
      {1024, 768, 1, 0, 0},     // same size
      {2048, 1536, 2, 0, 0},    // larger, same shape
      {1920, 768, 1, 448, 0},   // wider: bars left and right
      {1024, 1000, 1, 0, 116},  // taller: bars above and below
      {512, 600, 0.5, 0, 108},  // smaller
  };
  for (const auto& c : cases) {
    const auto box = rt::Letterbox::fit(1024, 768, c.windowW, c.windowH);
    EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.windowW << "x" << c.windowH;
    EXPECT_DOUBLE_EQ(box.left, c.left) << c.windowW << "x" << c.windowH;
    EXPECT_DOUBLE_EQ(box.top, c.top) << c.windowW << "x" << c.windowH;
    const rt::Point corner = box.toStage({box.left + box.width, box.top + box.height});
    EXPECT_NEAR(corner.x, 1024, 1e-9);
    EXPECT_NEAR(corner.y, 768, 1e-9);
    const rt::Point middle = box.toStage({c.windowW / 2.0, c.windowH / 2.0});
    EXPECT_NEAR(middle.x, 512, 1e-9);
    EXPECT_NEAR(middle.y, 384, 1e-9);
  }
}

TEST(LetterboxTest, PointsOnTheBarsFallOutsideTheStage) {
  const auto box = rt::Letterbox::fit(1024, 768, 1920, 768);
  EXPECT_LT(box.toStage({10, 300}).x, 0);
  EXPECT_GT(box.toStage({1910, 300}).x, 1024);
}

// A 768x576 stage in a 768x1024 window: a 224-row bar above filled with the stage's top row, one
// below with its bottom row; a wider window gets columns beside the frame instead.
TEST(LetterboxTest, TheBarsCarryOnTheFramesNearestEdge) {
  const auto tall = rt::Letterbox::fit(768, 576, 768, 1024).bars();
  ASSERT_EQ(tall.size(), 2u);
  EXPECT_EQ(tall[0].from.y, 0);
  EXPECT_EQ(tall[0].from.height, 1);
  EXPECT_EQ(tall[0].to.y, 0);
  EXPECT_EQ(tall[0].to.height, 224);
  EXPECT_EQ(tall[0].to.width, 768);
  EXPECT_EQ(tall[1].from.y, 575);
  EXPECT_EQ(tall[1].to.y, 800);
  EXPECT_EQ(tall[1].to.height, 224);

  const auto wide = rt::Letterbox::fit(1024, 768, 1920, 768).bars();
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0].from.width, 1);
  EXPECT_EQ(wide[0].to.width, 448);
  EXPECT_EQ(wide[1].from.x, 1023);
  EXPECT_EQ(wide[1].to.x, 1472);

  EXPECT_TRUE(rt::Letterbox::fit(1024, 768, 2048, 1536).bars().empty());
}

TEST(LetterboxTest, AnEmptyWindowOrStageDoesNotDivideByZero) {
  for (const auto& box :
       {rt::Letterbox::fit(1024, 768, 0, 0), rt::Letterbox::fit(0, 0, 800, 600)}) {
    EXPECT_EQ(box.scale, 1);
    EXPECT_EQ(box.toStage({3, 4}), (rt::Point{3, 4}));
  }
}

}  // namespace
