#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../InkProbe.h"
#include "ToolsStageTest.h"
#include "data/ToolsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "tools/ArtTool.h"
#include "tools/PolishTool.h"
#include "tools/XrayTool.h"

namespace {

using T = ToolsEnum;

// Every tool the child carries over the pet by its own picture; the bandage pieces, the
// plaster and the aerosol are tested with the pets they belong to.
const char* const kCarried[] = {
    T::SPONGE_TOOL,       T::SHOWER_TOOL,       T::TOWEL_TOOL,     T::BLOWER_TOOL,
    T::HAMMER_TOOL,       T::EYE_WIPE_TOOL,     T::THERMO_TOOL,    T::PILL_TOOL,
    T::POOP_BIN_TOOL,     T::FLEA_SPRAY_TOOL,   T::CREAM_TOOL,     T::SHINE_SPRAY_TOOL,
    T::STRAIGHTENER_TOOL, T::DISINFECTION_TOOL, T::EYE_DROPS_TOOL, T::COOLER_TOOL,
    T::SERINGE_TOOL,      T::XRAY_TOOL,         T::PLIER_TOOL,     T::CAGE_TOOL,
    T::POLISH_TOOL,
};

class WorkingEndTest : public ToolsStageTest {
 protected:
  std::shared_ptr<GenericTool> take(const char* key, rt::Point at) {
    if (std::string(key) == T::XRAY_TOOL)
      std::dynamic_pointer_cast<XrayTool>(tools->getTool(key))
          ->setViews({AssetFactory::getAsset("tools.horse_xray_tool_view")});
    if (std::string(key) == T::POLISH_TOOL)
      std::dynamic_pointer_cast<PolishTool>(tools->getTool(key))
          ->setViews({AssetFactory::getAsset("tools.horse_magnifiy_view")});
    return pick(key, at);
  }
  void putDown(GenericTool& tool) {
    tool.deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
};

TEST_F(WorkingEndTest, TheWorkingEndIsUnderTheFingerWhenTakenAndAsItMoves) {
  for (const char* key : kCarried) {
    const auto tool = take(key, {300, 200});
    ASSERT_TRUE(tool) << key;
    rt::Point end = tool->workingEnd();
    EXPECT_NEAR(end.x, 300, 0.5) << key;
    EXPECT_NEAR(end.y, 200, 0.5) << key;
    pointTo({520, 410});
    end = tool->workingEnd();
    EXPECT_NEAR(end.x, 520, 0.5) << key;
    EXPECT_NEAR(end.y, 410, 0.5) << key;
    putDown(*tool);
  }
}

// A child sees which end works: the tool draws ink where it acts.
// A spray shows at its working end while it sprays; the jaws of the pliers and the cutter hold
// it between their tips.
TEST_F(WorkingEndTest, EachToolDrawsItsWorkingEnd) {
  const auto& tools = layer(Displayer::TOOLS_LAYER);
  for (const char* key : kCarried) {
    const std::string k = key;
    const double reach = k == T::PLIER_TOOL || k == T::CAGE_TOOL ? 26 : 6;
    const auto tool = take(key, {400, 300});
    bool drawn = false;
    for (int step = 0; step < 5 && !drawn; ++step) {
      drawn = inkNear(*tool, *tools, tool->workingEnd(), reach);
      tool->update(0.045);
    }
    EXPECT_TRUE(drawn) << key;
    putDown(*tool);
  }
}

// Hit shapes are hidden in the hand; a drawing kept inside one would vanish with it.
TEST_F(WorkingEndTest, NoHiddenHitShapeHoldsAnyOfTheDrawing) {
  for (const char* key : kCarried) {
    const auto tool = take(key, {400, 300});
    const auto art = std::dynamic_pointer_cast<ArtTool>(tool);
    if (art && art->getView()) {
      for (const char* name : {"hotspot", "particleHotspot"}) {
        const auto spot = art->getView()->getChildByName(name);
        if (!spot || spot->visible()) continue;
        spot->setVisible(true);
        EXPECT_FALSE(drawsInk(*spot)) << key << " draws inside its hidden " << name;
        spot->setVisible(false);
      }
    }
    putDown(*tool);
  }
}

// The bone of every x-ray picture shows whole on the x-ray's screen, not past its frame.
TEST_F(WorkingEndTest, EveryXrayBoneLiesWithinTheScreen) {
  for (const char* key :
       {"tools.xray_tool_view", "tools.horse_xray_tool_view", "tools.chipmunk_neck_xray_tool_view",
        "tools.chipmunk_hand_xray_tool_view", "tools.chipmunk_leg_xray_tool_view"}) {
    const auto view = AssetFactory::getAsset(key);
    const rt::Rect screen = view->getChildByName("screen")->getBounds(view.get());
    for (const char* bone : {"brokenBone", "fixedBone"}) {
      const rt::Rect b = view->getChildByName(bone)->getBounds(view.get());
      EXPECT_GE(b.x, screen.x) << key << " " << bone;
      EXPECT_GE(b.y, screen.y) << key << " " << bone;
      EXPECT_LE(b.x + b.width, screen.x + screen.width) << key << " " << bone;
      EXPECT_LE(b.y + b.height, screen.y + screen.height) << key << " " << bone;
    }
  }
}

}  // namespace
