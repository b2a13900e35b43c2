/*
 * Checks the tools that are simply held under the finger: their pose, the point they report, how
 * they follow the pointer, and that holding them reports nothing. A tool is picked at a given
 * finger place, moved with pointTo, and put down with deactivate. The loops then clear the tools
 * layer so that the next tool starts on an empty one. workingEnd is what must stay under the
 * finger, while getPoint is compared with the tool's origin or its hotspot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ToolsStageTest.h"
#include "data/ToolsEnum.h"
#include "tools/ArtTool.h"

namespace {

using FingerToolsTest = ToolsStageTest;

const char* const kFingerTools[] = {ToolsEnum::SPONGE_TOOL,   ToolsEnum::TOWEL_TOOL,
                                    ToolsEnum::EYE_WIPE_TOOL, ToolsEnum::STRAIGHTENER_TOOL,
                                    ToolsEnum::CREAM_TOOL,    ToolsEnum::DISINFECTION_TOOL};

TEST_F(FingerToolsTest, PosesPointsAndFlagsInTheHandAndAfter) {
  struct Case {
    const char* key;
    // True where getPoint must give the hotspot's place instead of the tool's origin. A hotspot
    // alone does not decide this: the straightener and disinfection tools have one and still
    // report their origin.
    bool pointAtHotspot;
    double rotationInHand;
    bool animatingInHand;
    bool hasHotspot;
  };
  const Case cases[] = {{ToolsEnum::SPONGE_TOOL, false, 0, false, false},
                        {ToolsEnum::TOWEL_TOOL, false, 0, false, false},
                        {ToolsEnum::EYE_WIPE_TOOL, false, 0, false, false},
                        {ToolsEnum::STRAIGHTENER_TOOL, false, 0, false, true},
                        {ToolsEnum::CREAM_TOOL, true, 0, true, true},
                        {ToolsEnum::DISINFECTION_TOOL, false, 135, false, true}};
  const rt::Point finger{300, 200};
  for (const auto& c : cases) {
    const auto tool = pick<ArtTool>(c.key, finger);
    ASSERT_TRUE(tool) << c.key;
    const auto hotspot = tool->getView()->getChildByName("hotspot");
    EXPECT_EQ(static_cast<bool>(hotspot), c.hasHotspot) << c.key;
    if (hotspot) {
      EXPECT_FALSE(hotspot->visible()) << c.key;
    }
    const rt::Point origin{tool->x(), tool->y()};
    // A case with pointAtHotspot must have a hotspot, since it is dereferenced here. The offset is
    // added unturned, which fits the cream tool at rotation 0; a tool held at 135 would need its
    // offset turned too.
    const rt::Point expected =
        c.pointAtHotspot ? rt::Point{origin.x + hotspot->x(), origin.y + hotspot->y()} : origin;
    const rt::Point point = tool->getPoint();
    EXPECT_NEAR(point.x, expected.x, 1e-9) << c.key;
    EXPECT_NEAR(point.y, expected.y, 1e-9) << c.key;
    if (c.pointAtHotspot) {
      // The hotspot has to lie well away from the origin, or a tool that wrongly reported its
      // origin could pass unnoticed.
      EXPECT_GT(std::hypot(point.x - origin.x, point.y - origin.y), 20);
    }
    EXPECT_DOUBLE_EQ(tool->rotation(), c.rotationInHand) << c.key;
    EXPECT_EQ(tool->isAnimating, c.animatingInHand) << c.key;
    EXPECT_TRUE(tool->visible() && tool->alpha() == 1) << c.key;

    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
    EXPECT_DOUBLE_EQ(tool->rotation(), 0) << c.key;
    EXPECT_FALSE(tool->isAnimating) << c.key;
    EXPECT_FALSE(tool->isActive) << c.key;
  }
}

TEST_F(FingerToolsTest, TheSpongeWorksAtTheFingerNotAtTheMiddleOfItsPicture) {
  const auto sponge = pick<ArtTool>(ToolsEnum::SPONGE_TOOL, {300, 200});
  EXPECT_DOUBLE_EQ(sponge->getView()->rotation(), 45);
  // Measured in the tools layer's coordinates, the same ones as the finger's (300, 200), so that
  // the distance below compares like with like.
  const rt::Rect art = sponge->getView()->getBounds(layer(Displayer::TOOLS_LAYER).get());
  const rt::Point middle{art.x + art.width / 2, art.y + art.height / 2};
  EXPECT_GT(std::hypot(middle.x - 300, middle.y - 200), 15);
  EXPECT_EQ(sponge->getPoint(), (rt::Point{300, 200}));
}

TEST_F(FingerToolsTest, ToolsFollowTheFingerAndStartUnderItAgainOnTheNextPick) {
  for (const char* key : kFingerTools) {
    const auto tool = pick(key, {300, 200});
    pointTo({520, 410});
    EXPECT_NEAR(tool->workingEnd().x, 520, 1e-9) << key;
    EXPECT_NEAR(tool->workingEnd().y, 410, 1e-9) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
    const double left = tool->x();
    pointTo({100, 600});
    EXPECT_NEAR(tool->x(), left, 1e-9) << key << ": put down, it no longer follows";

    // Read while the tool is put down: the cream tool starts animating with the next pick, and the
    // others must keep the state they had.
    const bool animating = tool->isAnimating;
    // The result is dropped because the checks go on through tool, which relies on a second pick
    // of the same key giving the same object.
    pick(key, {640, 120});
    EXPECT_NEAR(tool->workingEnd().x, 640, 1e-9) << key;
    EXPECT_NEAR(tool->workingEnd().y, 120, 1e-9) << key;
    EXPECT_EQ(tool->isAnimating, animating || key == std::string(ToolsEnum::CREAM_TOOL)) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

TEST_F(FingerToolsTest, HoldingAToolForLongReportsNothing) {
  for (const char* key : kFingerTools) {
    const auto reports = std::make_shared<Reports>();
    const auto tool = pick(key, {300, 200});
    reports->listenTo(*tool);
    for (int i = 0; i < 60; ++i) {
      // Sixty updates of 1/6 s make 10 s of holding, with the finger moving one unit each way in
      // between, so neither time nor movement may lead to a report.
      tool->update(1.0 / 6);
      pointTo({300.0 + i, 200.0 + i});
    }
    host->wait(1);
    EXPECT_EQ(reports->completes + reports->actions, 0) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

}  // namespace
