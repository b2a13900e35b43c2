#include "components/ToolContact.h"

#include <gtest/gtest.h>

#include <memory>

#include "GameTest.h"
#include "TestClips.h"
#include "data/AppData.h"
#include "runtime/display/Shape.h"

namespace {

// A screen twice the design height: one design unit is two stage pixels.
class ToolContactTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AppData::getInstance()->measureScreen(2048, 1536);
    root = std::make_shared<rt::Container>();
    look = namedClip("sick");
    look->setPosition(100, 50);
    look->setScale(2);
    root->addChild(look);
  }

  std::shared_ptr<rt::Container> root;
  std::shared_ptr<rt::Clip> look;
};

TEST_F(ToolContactTest, OnlyAnAnswerWithBothCoordinatesNonZeroCounts) {
  struct Case {
    ToolContact::Answer answer;
    bool counts;
  };
  const Case cases[] = {{std::nullopt, false},       {rt::Point{0, 0}, false},
                        {rt::Point{0, 5}, false},    {rt::Point{5, 0}, false},
                        {rt::Point{3, 4}, true},     {rt::Point{-3, 4}, true},
                        {rt::Point{0.001, -2}, true}};
  for (const auto& c : cases)
    EXPECT_EQ(ToolContact::counts(c.answer), c.counts)
        << (c.answer ? c.answer->x : -1) << ", " << (c.answer ? c.answer->y : -1);
}

// A triangle spot (stage pixels: from (100, 50) to (180, 50) and (100, 130)) on a hidden,
// transparent look; tool points in design units.
TEST_F(ToolContactTest, ToolPointsAreScaledToStagePixelsAndHiddenClipsStillTakePart) {
  auto spot = std::make_shared<rt::Shape>();
  spot->addPath().moveTo(0, 0).lineTo(40, 0).lineTo(0, 40).close().fill =
      rt::Paint::solid(0xff0000);
  look->addChild(spot);
  look->setVisible(false);
  look->setAlpha(0);

  struct Case {
    rt::Point tool;
    bool shape;
    bool box;
  };
  const Case cases[] = {
      {{55, 30}, true, true},     // near the right angle
      {{85, 60}, false, true},    // in the box, past the slanted side
      {{30, 30}, false, false},   // left of the look
      {{100, 30}, false, false},  // where the unscaled point would have hit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToolContact::shapeTest(*spot, c.tool), c.shape) << c.tool.x << ", " << c.tool.y;
    EXPECT_EQ(ToolContact::boxTest(*spot, c.tool), c.box) << c.tool.x << ", " << c.tool.y;
  }
}

TEST_F(ToolContactTest, TheSnapPointIsTheSpotsStagePositionInDesignUnits) {
  auto spot = namedClip("wound_0");
  spot->setPosition(30, 10);
  look->addChild(spot);

  const auto answer = ToolContact::snapPoint(*spot);
  ASSERT_TRUE(ToolContact::counts(answer));
  EXPECT_DOUBLE_EQ(answer->x, 80);
  EXPECT_DOUBLE_EQ(answer->y, 35);
}

}  // namespace
