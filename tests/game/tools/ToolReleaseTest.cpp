/*
 * Picks the tools of a table one after another and checks that a release is heard at two distant
 * points of the stage. A row pairs a key with a set-up step that runs before the pick, because the
 * bandages and the plaster are given their pictures from outside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeBandages.h"
#include "ToolsStageTest.h"
#include "data/ToolsEnum.h"
#include "tools/BandageTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PlasterTool.h"

namespace {

using ToolReleaseTest = ToolsStageTest;

// The release is heard only over a tool's art, so every tool in the hand must have its art under
// the finger wherever the finger goes, or lifting it would leave the tool stuck to the pointer.
TEST_F(ToolReleaseTest, LiftingTheFingerAnywhereReachesTheToolInTheHand) {
  // The set-up steps in the table capture these two by reference, so they have to live until the
  // loop is done.
  const auto pet = FakeBandages::puppy();
  const auto chipmunk = FakeBandages::chipmunk();
  // The loop calls setUp without a check, and calling an empty std::function throws, so rows with
  // nothing to prepare carry this one.
  const std::function<void(GenericTool&)> noSetUp = [](GenericTool&) {};
  struct Case {
    const char* key;
    std::function<void(GenericTool&)> setUp;
  };
  const Case cases[] = {
      {ToolsEnum::SPONGE_TOOL, noSetUp},
      {ToolsEnum::TOWEL_TOOL, noSetUp},
      {ToolsEnum::EYE_WIPE_TOOL, noSetUp},
      {ToolsEnum::STRAIGHTENER_TOOL, noSetUp},
      {ToolsEnum::CREAM_TOOL, noSetUp},
      {ToolsEnum::DISINFECTION_TOOL, noSetUp},
      {ToolsEnum::SHOWER_TOOL, noSetUp},
      {ToolsEnum::FLEA_SPRAY_TOOL, noSetUp},
      {ToolsEnum::SHINE_SPRAY_TOOL, noSetUp},
      {ToolsEnum::BLOWER_TOOL, noSetUp},
      {ToolsEnum::COOLER_TOOL, noSetUp},
      {ToolsEnum::SERINGE_TOOL, noSetUp},
      {ToolsEnum::THERMO_TOOL, noSetUp},
      {ToolsEnum::BANDAGE_TOOL,
       [&](GenericTool& t) {
         auto& b = dynamic_cast<BandageTool&>(t);
         b.setBandages(pet.getBandages());
         b.setColor(0xff7f6e);
       }},
      {ToolsEnum::MULTIPLE_BANDAGE_TOOL,
       [&](GenericTool& t) {
         auto& b = dynamic_cast<MultipleBandageTool&>(t);
         b.setBandages(chipmunk.getBandages(1));
         b.setColor(0x9ed36a);
       }},
      {ToolsEnum::PLASTER_TOOL,
       [](GenericTool& t) { dynamic_cast<PlasterTool&>(t).setPlaster("plaster_view_1"); }},
  };
  for (const auto& c : cases) {
    // The registry hands out the same object until a reset, so what is set up here is what pick
    // takes in hand below.
    const auto tool = tools->getTool(c.key);
    c.setUp(*tool);
    pick(c.key, {300, 200});
    const auto reports = std::make_shared<Reports>();
    reports->listenTo(*tool);
    // The tool is not activated again between the points, so the first release must leave both the
    // following and the listener in place.
    for (const rt::Point at : {rt::Point{300, 200}, rt::Point{620, 480}}) {
      pointTo(at);
      releaseAt(at);
    }
    EXPECT_EQ(reports->releases, 2) << c.key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

}  // namespace
