#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/ToolsEnum.h"
#include "menu/listitems/SequencingItem.h"
#include "tools/AerosolTool.h"
#include "tools/BandageTool.h"
#include "tools/PolishTool.h"
#include "tools/XrayTool.h"

namespace {

constexpr int PUPPY = 0, KITTY = 1, PONY = 2, BUNNY = 3, CHIPMUNK = 4, BEAR = 5;

class CareToolPickTest : public CareRoomTest {
 protected:
  std::shared_ptr<rt::Container> toolsLayer() const { return layer(Displayer::TOOLS_LAYER); }
  // Whatever a refusal may touch, as the player sees it.
  struct Look {
    bool shown;
    std::shared_ptr<rt::DisplayObject> picture;
    bool locked;
    int onTools;
    std::size_t sounds;
    bool operator==(const Look&) const = default;
  };
  Look look(const std::string& key) const {
    const auto i = item(key);
    const auto steps = std::dynamic_pointer_cast<SequencingItem>(i);
    return {i->visible(), steps ? steps->shownPicture() : nullptr, i->locked(),
            toolsLayer()->numChildren(), sound->events().size()};
  }
  // Opens a held-back item the way the quest that holds it would.
  void open(const std::string& key) {
    level->menu->unrestrict(key);
    frames(1);
  }
  void fixBones() {
    const auto xray = component<XrayComponent>(ToolsEnum::XRAY_COMPONENT);
    for (int i = 0; i < 10 && !xray->areBonesFixed(); ++i)
      xray->completeXray();
    ASSERT_TRUE(xray->areBonesFixed());
  }
};

// A refusal puts the pressed item back and frees the shelf, and does nothing else; every check
// reads the pet's own state, whatever the shelf shows.
TEST_F(CareToolPickTest, ARefusedToolLeavesTheShelfAsItWasAndTouchesNothingElse) {
  struct Case {
    int pet;
    const char* key;
    const char* why;
    std::function<void()> before;
  };
  const auto nothing = [] {};
  const Case cases[] = {
      {PUPPY, ToolsEnum::BANDAGE_TOOL, "the infection is open", nothing},
      {KITTY, ToolsEnum::BANDAGE_TOOL, "the bones are broken", nothing},
      {KITTY, ToolsEnum::BANDAGE_TOOL, "its colour console is open",
       [this] {
         fixBones();
         pressItem(ToolsEnum::BANDAGE_TOOL);
         lift();
         ASSERT_TRUE(state->isConsoleSelected());
       }},
      {PONY, ToolsEnum::POLISH_TOOL, "the pony is dirty", nothing},
      {BUNNY, ToolsEnum::PILL_TOOL, "the bunny is caged", nothing},
      {BEAR, ToolsEnum::PLIER_TOOL, "the bear is iced in", nothing},
      {BEAR, ToolsEnum::CREAM_TOOL, "the piranhas still bite", nothing},
      {BEAR, ToolsEnum::PLASTER_TOOL, "the infection is open", nothing},
      {CHIPMUNK, ToolsEnum::MULTIPLE_BANDAGE_TOOL, "the bones are broken", nothing},
      {CHIPMUNK, ToolsEnum::MULTIPLE_BANDAGE_TOOL, "the blisters are not creamed",
       [this] { fixBones(); }},
  };
  for (const auto& c : cases) {
    enterRoom(c.pet);
    open(c.key);
    c.before();
    const Look before = look(c.key);
    ASSERT_FALSE(before.locked) << c.key;
    pressItem(c.key);
    lift();
    EXPECT_EQ(look(c.key), before) << level->id() << " " << c.key << ": " << c.why;
  }
}

TEST_F(CareToolPickTest, AnAcceptedToolGoesIntoTheHandWithTheShelfLocked) {
  enterRoom(PUPPY);
  pressItem(ToolsEnum::SPONGE_TOOL);
  const auto sponge = tool(ToolsEnum::SPONGE_TOOL);
  EXPECT_EQ(currentTool(), sponge);
  EXPECT_EQ(sponge->parent(), toolsLayer().get());
  EXPECT_FALSE(item(ToolsEnum::SPONGE_TOOL)->visible());
  EXPECT_TRUE(item(ToolsEnum::SHOWER_TOOL)->locked());
  dragTo({500, 400});
  EXPECT_NEAR(sponge->x(), 500, 60) << "the sponge follows the finger";
  EXPECT_NEAR(sponge->y(), 400, 60);
}

// Each key gets what this pet has for it before it goes into the hand.
TEST_F(CareToolPickTest, ToolsAreFittedToThePetAtThePick) {
  enterRoom(PUPPY);
  pressItem(ToolsEnum::TOWEL_TOOL);
  EXPECT_EQ(component<WettingComponent>(ToolsEnum::WETTING_COMPONENT)->wipeSoundString(),
            "sound.wipe");
  lift();

  enterRoom(KITTY);
  pressItem(ToolsEnum::XRAY_TOOL);
  const auto xray = std::dynamic_pointer_cast<XrayTool>(tool(ToolsEnum::XRAY_TOOL));
  EXPECT_NE(xray->getView(), nullptr) << "the kitty's x-ray pictures";
  lift();

  // The bandage without a colour: the console opens, and the shelf stays free for it.
  fixBones();
  pressItem(ToolsEnum::BANDAGE_TOOL);
  lift();
  EXPECT_TRUE(state->isConsoleSelected());
  EXPECT_FALSE(item(ToolsEnum::SPONGE_TOOL)->locked());
  EXPECT_EQ(currentTool(), tool(ToolsEnum::BANDAGE_TOOL));

  enterRoom(PONY);
  pressItem(ToolsEnum::PLASTER_TOOL);
  lift();
  EXPECT_TRUE(state->isConsoleSelected()) << "the plaster console";
  EXPECT_TRUE(item(ToolsEnum::SPONGE_TOOL)->locked()) << "until a plaster is chosen";
}

TEST_F(CareToolPickTest, TheAerosolStandsAtTheBearsMuzzleAndIgnoresTheRelease) {
  enterRoom(BEAR);
  open(ToolsEnum::AEROSOL_TOOL);
  pressItem(ToolsEnum::AEROSOL_TOOL);
  const auto aerosol = tool(ToolsEnum::AEROSOL_TOOL);
  EXPECT_DOUBLE_EQ(aerosol->x(), pet().x() + 27);
  EXPECT_DOUBLE_EQ(aerosol->y(), pet().y() + 82);
  EXPECT_EQ(aerosol->getMouseUp().numListeners(), 0u);
  tapAt(centreOf(*aerosol));
  lift();
  EXPECT_EQ(currentTool(), aerosol);
  EXPECT_EQ(aerosol->parent(), toolsLayer().get());
}

// Taking the same tool again and again never makes the stage hear it twice.
TEST_F(CareToolPickTest, PickingAToolAgainSubscribesTheStageOnce) {
  enterRoom(PUPPY);
  const auto thermo = tool(ToolsEnum::THERMO_TOOL);
  std::size_t ups = 0, completes = 0, actions = 0;
  for (int round = 0; round < 3; ++round) {
    pressItem(ToolsEnum::THERMO_TOOL);
    if (round == 0) {
      ups = thermo->getMouseUp().numListeners();
      completes = thermo->getCompleteSignal().numListeners();
      actions = thermo->getActionSignal().numListeners();
      EXPECT_GT(ups, 0u);
      EXPECT_GT(completes, 0u);
      EXPECT_GT(actions, 0u);
    }
    EXPECT_EQ(thermo->getMouseUp().numListeners(), ups);
    EXPECT_EQ(thermo->getCompleteSignal().numListeners(), completes);
    EXPECT_EQ(thermo->getActionSignal().numListeners(), actions);
    lift();
    ASSERT_EQ(currentTool(), nullptr) << "put away";
  }
}

// A tool busy with its own work ignores the shelf; the item that answered the press is put back
// rather than left gone.
TEST_F(CareToolPickTest, APressWhileTheToolIsBusyChangesNothingAndLeavesTheItemInPlace) {
  enterRoom(PUPPY);
  pressItem(ToolsEnum::THERMO_TOOL);
  const auto thermo = currentTool();
  thermo->isActive = true;
  level->menu->unlockMenu();
  pressItem(ToolsEnum::SPONGE_TOOL);
  EXPECT_EQ(currentTool(), thermo);
  EXPECT_EQ(tool(ToolsEnum::SPONGE_TOOL)->parent(), nullptr);
  EXPECT_TRUE(item(ToolsEnum::SPONGE_TOOL)->visible());
}

// The thermometer's pick-up hint starts under the finger, on a layer drawn over the tools; lifting
// the finger there still lets go of the tool.
TEST_F(CareToolPickTest, LiftingTheFingerUnderTheHintHandStillPutsTheToolAway) {
  enterRoom(PUPPY);
  pressItem(ToolsEnum::THERMO_TOOL);
  ASSERT_TRUE(state->getTutorial()->isShowing) << "the hint hand is out";
  lift();
  EXPECT_EQ(currentTool(), nullptr);
  EXPECT_TRUE(item(ToolsEnum::THERMO_TOOL)->visible());
  EXPECT_FALSE(item(ToolsEnum::SPONGE_TOOL)->locked());
}

// A bandage piece carried off the item and never laid goes back to it: pressing the item again
// or taking another tool leaves the item with a picture for every piece still to lay.
TEST_F(CareToolPickTest, ABandagePieceNeverLaidGoesBackToItsItem) {
  enterRoom(KITTY);
  fixBones();
  pressItem(ToolsEnum::BANDAGE_TOOL);
  lift();
  const auto choices = allOf(layer(Displayer::CONSOLE_LAYER), "ColorConsoleItem");
  ASSERT_FALSE(choices.empty());
  tapAt(centreOf(*choices.front()));
  ASSERT_EQ(currentTool(), nullptr) << "the colour is chosen";
  const auto bandageItem = std::dynamic_pointer_cast<SequencingItem>(item(ToolsEnum::BANDAGE_TOOL));
  const auto firstPiece = bandageItem->shownPicture();
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(tool(ToolsEnum::BANDAGE_TOOL));

  // Where a new touch is hit before the carried piece jumps to it, it lands on the item beneath
  // the piece; keeping the piece out of sight for the touch stands for that here.
  const auto touch = [&](const std::string& key) {
    bandage->setVisible(false);
    host->press(itemPoint(key));
    bandage->setVisible(true);
  };
  touch(ToolsEnum::BANDAGE_TOOL);
  lift();
  ASSERT_TRUE(bandage->carrying());
  ASSERT_EQ(currentTool(), bandage);
  const auto secondPiece = bandageItem->shownPicture();
  ASSERT_NE(secondPiece, firstPiece);
  touch(ToolsEnum::BANDAGE_TOOL);
  lift();
  EXPECT_TRUE(bandage->carrying());
  EXPECT_EQ(bandageItem->shownPicture(), secondPiece) << "the same piece is carried";

  touch(ToolsEnum::SPONGE_TOOL);
  ASSERT_EQ(currentTool(), tool(ToolsEnum::SPONGE_TOOL));
  EXPECT_EQ(bandageItem->shownPicture(), firstPiece) << "the piece went back";
  lift();
}

// A refused tool is not taken into the hand: the tool current before the press stays current.
// With nothing in the hand the idle hand points at the shelf again; with the bandage's console
// open, the colour chosen after a refused bandage press still colours the bandage.
TEST_F(CareToolPickTest, ARefusedToolIsNotCurrentSoTheIdleHandComesBack) {
  enterRoom(BUNNY);
  open(ToolsEnum::PILL_TOOL);
  pressItem(ToolsEnum::PILL_TOOL);
  lift();
  EXPECT_EQ(currentTool(), nullptr) << "the caged bunny refuses the pill";
  wait(3.2);
  EXPECT_TRUE(state->getTutorial()->isShowing) << "the idle hand points at the shelf";

  enterRoom(KITTY);
  fixBones();
  pressItem(ToolsEnum::BANDAGE_TOOL);
  lift();
  ASSERT_TRUE(state->isConsoleSelected());
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(currentTool());
  ASSERT_NE(bandage, nullptr);
  pressItem(ToolsEnum::BANDAGE_TOOL);
  lift();
  EXPECT_EQ(currentTool(), bandage) << "refused while its console is open";
  const auto choices = allOf(layer(Displayer::CONSOLE_LAYER), "ColorConsoleItem");
  ASSERT_FALSE(choices.empty());
  tapAt(centreOf(*choices.front()));
  EXPECT_TRUE(bandage->colorSelected);
}

// Whether `a` is drawn after (over) `b`: compared where their chains of parents part.
bool drawnOver(const rt::DisplayObject& a, const rt::DisplayObject& b) {
  std::vector<const rt::DisplayObject*> upA, upB;
  for (const rt::DisplayObject* o = &a; o; o = o->parent())
    upA.insert(upA.begin(), o);
  for (const rt::DisplayObject* o = &b; o; o = o->parent())
    upB.insert(upB.begin(), o);
  std::size_t i = 0;
  while (i < upA.size() && i < upB.size() && upA[i] == upB[i])
    ++i;
  if (i == 0 || i == upA.size() || i == upB.size()) return i == upB.size();
  const auto* parent = dynamic_cast<const rt::Container*>(upA[i - 1]);
  return parent->getChildIndex(upA[i]) > parent->getChildIndex(upB[i]);
}

// The shelf stays usable while the bandage's colour console is open: a tool taken then is drawn
// over the console, and after the room is left the layers stand in their usual order again.
TEST_F(CareToolPickTest, AToolTakenWhileAConsoleIsOpenIsDrawnOverIt) {
  enterRoom(KITTY);
  fixBones();
  pressItem(ToolsEnum::BANDAGE_TOOL);
  lift();
  const auto console = allOf(layer(Displayer::CONSOLE_LAYER), "ColorConsole");
  ASSERT_EQ(console.size(), 1u);
  pressItem(ToolsEnum::SPONGE_TOOL);
  ASSERT_EQ(currentTool(), tool(ToolsEnum::SPONGE_TOOL));
  EXPECT_TRUE(drawnOver(*currentTool(), *console.front()));
  lift();
  state->emergencyExit();
  EXPECT_TRUE(drawnOver(*layer(Displayer::CONSOLE_LAYER), *layer(Displayer::TOOLS_LAYER)));
}

}  // namespace
