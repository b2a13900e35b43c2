/*
 * Runs the tools that carry a piece to the pet: bandage pieces taken from a shared list, and a
 * plaster made from a chosen design. A tool is given its list or design, and a colour where it
 * needs one, then activated, and the tests read its children, its point and the piece it gives
 * out. For the bandage tools getCurrentBandage hands the piece over, and the report follows on a
 * later frame, so the tests step frames before they look for it. The lists come from FakeBandages,
 * which returns the same list object on repeated calls, so a piece taken by the tool is missing
 * from the test's view too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeBandages.h"
#include "ToolsStageTest.h"
#include "data/ToolsEnum.h"
#include "tools/BandageTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PlasterTool.h"

namespace {

using CarryingToolsTest = ToolsStageTest;

constexpr std::uint32_t kCoral = 0xff7f6e;
constexpr std::uint32_t kOcean = 0x3d8fd6;

TEST_F(CarryingToolsTest, WithoutAColourNothingIsCarried) {
  const auto pet = FakeBandages::puppy();
  const auto tool = std::dynamic_pointer_cast<BandageTool>(tools->getTool(ToolsEnum::BANDAGE_TOOL));
  tool->setBandages(pet.getBandages());
  layer(Displayer::TOOLS_LAYER)->addChild(tool);
  // Taken before the pointer moves, so the check below shows that a tool without a colour neither
  // jumps to the finger when activated nor follows it.
  const rt::Point before{tool->x(), tool->y()};
  pointTo({300, 200});
  tool->activate();
  pointTo({350, 260});
  EXPECT_EQ(tool->numChildren(), 0);
  EXPECT_EQ(tool->getPoint(), before);
  EXPECT_FALSE(tool->getCurrentBandage());
  EXPECT_EQ(pet.getBandages()->size(), 3u);
}

TEST_F(CarryingToolsTest, PiecesComeOffThePetsOwnListInTheColourChosenForThem) {
  const auto pet = FakeBandages::puppy();
  // A copy of the list, not of the pointer: the pet's own list gets shorter during the loop, and
  // the copy keeps the pieces and their order for the checks.
  const BandageList pieces = *pet.getBandages();
  const auto reports = std::make_shared<Reports>();
  const auto tool = pick<BandageTool>(ToolsEnum::BANDAGE_TOOL);
  reports->listenTo(*tool);
  tool->setBandages(pet.getBandages());
  tool->setColor(kCoral);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The third piece is picked after a change of colour. It must get kOcean while the two already
    // handed over keep kCoral, as the tints after the loop show.
    if (i == 2) tool->setColor(kOcean);
    tool->setBandages(pet.getBandages());
    tool->activate();
    ASSERT_EQ(pieces[i]->parent(), tool.get()) << i;
    EXPECT_EQ(pieces[i]->x(), 0) << i;
    pointTo({200.0 + 50 * static_cast<double>(i), 300});
    EXPECT_EQ(tool->getPoint(), (rt::Point{200.0 + 50 * static_cast<double>(i), 300})) << i;
    // This read hands the piece over. With three pieces the pet's list then holds 2, 1 and 0, and
    // the second read below finds nothing until the next pick.
    EXPECT_EQ(tool->getCurrentBandage(), pieces[i]) << i;
    EXPECT_EQ(pet.getBandages()->size(), pieces.size() - i - 1) << i;
    EXPECT_EQ(reports->order.size(), i) << i << ": nothing inside the hand-over";
    EXPECT_FALSE(tool->getCurrentBandage()) << i << ": one piece per pick";
    frames(1);
    ASSERT_EQ(reports->order.size(), i + 1) << i;
    // The first two pieces report an action. The third empties the list and reports the completion
    // alone, which makes three reports in all.
    EXPECT_EQ(reports->order.back(), i + 1 < pieces.size() ? "action" : "complete");
  }
  const std::vector<rt::Tint> expected = {{kCoral, 0.5}, {kCoral, 0.5}, {kOcean, 0.5}};
  for (std::size_t i = 0; i < pieces.size(); ++i)
    EXPECT_EQ(pieces[i]->tint(), expected[i]) << i;
  frames(2);
  EXPECT_EQ(reports->order.size(), 3u);
  EXPECT_FALSE(tool->hasCurrentBandage());
}

TEST_F(CarryingToolsTest, APutDownPieceStaysOnTheListForTheNextPick) {
  const auto pet = FakeBandages::puppy();
  const auto first = pet.getBandages()->front();
  const auto tool = pick<BandageTool>(ToolsEnum::BANDAGE_TOOL);
  tool->setBandages(pet.getBandages());
  tool->setColor(kCoral);
  tool->activate();
  // Put down before getCurrentBandage was called, so nothing was handed over: the piece leaves the
  // tool, the list keeps all three, and the next activation takes the same front piece again.
  tool->deactivate();
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(pet.getBandages()->size(), 3u);
  tool->activate();
  EXPECT_EQ(first->parent(), tool.get());
}

TEST_F(CarryingToolsTest, EachChipmunkGroupNeedsItsOwnColourAndTheLastEndsTheJob) {
  const auto pet = FakeBandages::chipmunk();
  const auto reports = std::make_shared<Reports>();
  const auto tool = pick<MultipleBandageTool>(ToolsEnum::MULTIPLE_BANDAGE_TOOL);
  reports->listenTo(*tool);
  struct Step {
    int group;
    std::vector<std::string> after;  // what arrives on the frame after the hand-over
  };
  // One step per hand-over: groups of 1, 3 and 3 pieces make seven. A group reports when its last
  // piece goes, and the last piece of the last group brings the action first and then the
  // completion.
  const Step steps[] = {{0, {"action"}},
                        {1, {}},
                        {1, {}},
                        {1, {"action"}},
                        {2, {}},
                        {2, {}},
                        {2, {"action", "complete"}}};
  // No group has this number, so the first step goes through the try without a colour as well.
  int coloured = -1;
  for (const auto& s : steps) {
    ASSERT_EQ(tool->getBandageID(), s.group);
    if (coloured != s.group) {
      // On entering a group the pick is tried before a colour is set. The colour of the group
      // before must not carry over, so nothing may be handed out yet.
      tool->setBandages(pet.getBandages(s.group));
      tool->activate();
      EXPECT_FALSE(tool->getCurrentBandage()) << s.group << ": no colour yet for this group";
      tool->setColor(kCoral);
      coloured = s.group;
    }
    tool->setBandages(pet.getBandages(s.group));
    tool->activate();
    ASSERT_TRUE(tool->getCurrentBandage()) << s.group;
    // Cleared at each step so that the comparison sees just what this hand-over brings.
    reports->order.clear();
    frames(1);
    EXPECT_EQ(reports->order, s.after) << s.group;
    // The colour stays chosen while the group has pieces left, which is when no report comes, and
    // is dropped with the group's last piece.
    EXPECT_EQ(tool->colorSelected, s.after.empty()) << s.group;
  }
  EXPECT_EQ(tool->getBandageID(), 3);
  EXPECT_EQ(reports->completes, 1);
}

TEST_F(CarryingToolsTest, APlasterIsPlacedOrLeftLyingOrThrownAway) {
  const auto reports = std::make_shared<Reports>();
  const auto tool = pick<PlasterTool>(ToolsEnum::PLASTER_TOOL);
  reports->listenTo(*tool);
  EXPECT_EQ(tool->numChildren(), 0) << "no design chosen yet";

  // Placed on a wound: the completion follows on the next frame, and the design is used up.
  tool->setPlaster("plaster_view_3");
  tool->activate();
  ASSERT_EQ(tool->numChildren(), 1);
  EXPECT_EQ(tool->getChildAt(0)->artKey(), "plaster_view_3");
  // The pet's component takes the plaster off the tool.
  const auto wound = rt::make<rt::Container>();
  wound->addChild(tool->getCurrentBandage());
  EXPECT_EQ(wound->getChildAt(0)->artKey(), "plaster_view_3");
  tool->reset();
  EXPECT_EQ(reports->completes, 0);
  frames(1);
  EXPECT_EQ(reports->completes, 1);
  EXPECT_FALSE(tool->hasCurrentBandage());
  tool->activate();
  EXPECT_EQ(tool->numChildren(), 0) << "after reset nothing until the next design";

  // Dropped beside the pet: it lies where it was let go, and is taken again by the next press.
  tool->setPlaster("plaster_view_5");
  tool->activate();
  pointTo({420, 330});
  // With isIdle set before the put-down, the plaster stays on the tool at (420, 330) and no longer
  // follows the finger. The next activation clears the flag and brings it to where the finger is
  // by then, (100, 100).
  tool->isIdle = true;
  tool->deactivate();
  pointTo({100, 100});
  EXPECT_EQ(tool->numChildren(), 1);
  EXPECT_EQ(tool->getPoint(), (rt::Point{420, 330}));
  tool->activate();
  EXPECT_FALSE(tool->isIdle);
  EXPECT_EQ(tool->getPoint(), (rt::Point{100, 100}));

  // Lying idle too long: thrown away, and a design must be chosen again.
  tool->isDisposable = true;
  // With isDisposable set, the put-down takes the plaster off and clears the chosen design, unlike
  // the idle one above. It adds no completion, so the count stays at 1.
  tool->deactivate();
  EXPECT_EQ(tool->numChildren(), 0);
  EXPECT_FALSE(tool->hasCurrentBandage());
  EXPECT_FALSE(tool->plasterSelected);
  tool->activate();
  EXPECT_EQ(tool->numChildren(), 0);
  EXPECT_EQ(reports->completes, 1);
}

}  // namespace
