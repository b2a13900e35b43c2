/*
 * Plays the consoles that ask for a bandage colour or a plaster design, pressing shelf items and
 * choices on a running stage and then reading the display tree, the tools and the room state. A
 * typical test enters a room, brings the pet to the point where the bandage opens, takes the item
 * so that its console appears, and answers or closes it. The console is looked up afresh on its
 * layer whenever it is needed, so its absence can be checked as well. Answering a bandage console
 * tints the pieces and leaves the hand empty, while answering a plaster console puts a plaster in
 * the hand at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "components/ColorConsole.h"
#include "components/ColorConsoleItem.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "menu/listitems/SequencingItem.h"
#include "runtime/image/Png.h"
#include "runtime/input/PointerTarget.h"
#include "runtime/render/RenderToImage.h"
#include "tools/BandageTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PlasterTool.h"

namespace {

using Q = QuestEnum;
using T = ToolsEnum;

// These ids go to enterRoom and choose the pet; the numbering has a gap because no test here
// enters room 3.
constexpr int PUPPY = 0, KITTY = 1, PONY = 2, CHIPMUNK = 4;
// This is the fifth tint of the colour console, so choose(4) must produce it.
constexpr std::uint32_t YELLOW = 0xFFFF00;
// The close button reports 0.3 s after its release.
constexpr double CLOSE_SETTLED = 0.4;

// Searches depth first and returns the first match, so a child's whole subtree is searched before
// its next sibling. The root's own name is not compared, and a root that is no container gives
// null just as a missing name does.
std::shared_ptr<rt::DisplayObject> findNamed(const rt::DisplayObject& root,
                                             const std::string& name) {
  const auto* container = dynamic_cast<const rt::Container*>(&root);
  if (!container) return nullptr;
  for (int i = 0; i < container->numChildren(); ++i) {
    auto child = container->getChildAt(i);
    if (child->name() == name) return child;
    if (auto found = findNamed(*child, name)) return found;
  }
  return nullptr;
}

// Appends matches in display order, a parent before its descendants, and keeps descending below a
// match. The list is not cleared first. Inside this template T is the type sought and hides the
// ToolsEnum alias above.
template <class T>
void collect(const rt::DisplayObject& root, std::vector<std::shared_ptr<T>>& out) {
  const auto* container = dynamic_cast<const rt::Container*>(&root);
  if (!container) return;
  for (int i = 0; i < container->numChildren(); ++i) {
    const auto child = container->getChildAt(i);
    if (auto typed = std::dynamic_pointer_cast<T>(child)) out.push_back(typed);
    collect(*child, out);
  }
}

// The helpers assert inside void functions, and a failed ASSERT there returns from the helper
// alone, not from the test. Tests that depend on a result therefore check it again themselves.
class CareConsolesTest : public CareRoomTest {
 protected:
  // The consoles standing on the console layer.
  std::vector<std::shared_ptr<ColorConsole>> consoles() const {
    std::vector<std::shared_ptr<ColorConsole>> out;
    collect(*layer(Displayer::CONSOLE_LAYER), out);
    return out;
  }
  // Null means either no console or more than one. A non-null result thus also proves that no
  // second console is stacked on the layer.
  std::shared_ptr<ColorConsole> console() const {
    const auto all = consoles();
    return all.size() == 1 ? all.front() : nullptr;
  }
  // The list keeps the order of the display tree, and that order is what gives a choice its number
  // in choose().
  static std::vector<std::shared_ptr<ColorConsoleItem>> choicesOf(const ColorConsole& panel) {
    std::vector<std::shared_ptr<ColorConsoleItem>> out;
    collect(panel, out);
    return out;
  }
  // The number counts from 0; one past the end makes at() throw, which fails the test instead of
  // pressing something else.
  void choose(int choice) {
    const auto panel = console();
    ASSERT_NE(panel, nullptr) << "no console to choose from";
    pressOn(*choicesOf(*panel).at(static_cast<std::size_t>(choice)));
  }
  void closeConsole() {
    const auto panel = console();
    ASSERT_NE(panel, nullptr) << "no console to close";
    pressOn(*panel->closeButton());
    wait(CLOSE_SETTLED);
  }
  // Press and release in one go. The press is enough to open a console, but a tool that is put
  // away on release, such as the sponge, is no longer in the hand afterwards.
  void take(const std::string& key) {
    pressItem(key);
    lift();
  }
  // Gives a word instead of null when the item has no steps or shows no picture, so a failed
  // comparison prints readable text and nothing null is dereferenced.
  std::string shownOn(const std::string& key) const {
    const auto steps = std::dynamic_pointer_cast<SequencingItem>(item(key));
    const auto shown = steps ? steps->shownPicture() : nullptr;
    return shown ? shown->artKey() : "nothing";
  }

  // The puppy's bandage opens once its infection is rubbed clean.
  void cleanInfection() {
    const auto infection = component<InfectionComponent>(T::INFECTION_COMPONENT);
    ASSERT_NE(infection, nullptr);
    // Spots are numbered from 0 without gaps, so the first missing name ends the loop. The final
    // assertion catches a walk that stopped before everything was healed.
    for (int spot = 0;; ++spot) {
      const auto clip = findNamed(pet(), "infection_" + std::to_string(spot));
      if (!clip) break;
      // The centre is measured on the stage, while doHeal is given the point divided by the app
      // scale: at a scale of 2, a centre of (400, 300) is rubbed at (200, 150).
      const auto at = centreOf(*clip);
      const double scale = AppData::getInstance()->appScaleY;
      for (int rub = 0; rub < 6; ++rub)
        infection->doHeal({at.x / scale, at.y / scale});
    }
    ASSERT_TRUE(infection->getHealed());
  }
  // The limit of ten calls turns an x-ray that does not finish into a failed assertion instead of
  // an endless loop.
  void fixBones() {
    const auto xray = component<XrayComponent>(T::XRAY_COMPONENT);
    ASSERT_NE(xray, nullptr);
    for (int bone = 0; bone < 10 && !xray->areBonesFixed(); ++bone)
      xray->completeXray();
    ASSERT_TRUE(xray->areBonesFixed());
  }
  // Works straight on the component, without the tool. Each numbered blob must hold a child named
  // hotspot, because the result of that search is dereferenced unchecked.
  void creamBlisters() {
    const auto cream = component<CreamComponent>(T::CREAM_COMPONENT);
    ASSERT_NE(cream, nullptr);
    for (int n = 0;; ++n) {
      const auto blob = findNamed(pet(), "cream_" + std::to_string(n));
      if (!blob) break;
      cream->applyCream(*findNamed(*blob, "hotspot"));
    }
    ASSERT_TRUE(cream->getComplete());
  }
};

TEST_F(CareConsolesTest, TheBandageConsoleStandsCentredWithSixHalfTintedColours) {
  enterRoom(PUPPY);
  cleanInfection();
  take(T::BANDAGE_TOOL);
  const auto panel = console();
  ASSERT_NE(panel, nullptr);
  // A console without choices supplies the size for centring, so whatever the choices add to the
  // bounds does not shift the expected place. With a height of 500 the console would belong at y =
  // (768 - 500) / 2 = 134.
  const auto bare = rt::create<ColorConsole>();
  EXPECT_DOUBLE_EQ(panel->x(), (AppData::NEW_WIDTH - bare->width()) / 2);
  EXPECT_DOUBLE_EQ(panel->y(), (768 - bare->height()) / 2);
  struct Choice {
    double x, y;
    std::uint32_t tint;
  };
  // Two rows of three, listed in display order: the entry at index 4 is the middle of the lower
  // row, at (212, 184), and is yellow.
  const Choice expected[] = {{72, 64, 0xFF0000},  {212, 64, 0x00FF00},  {342, 64, 0x0000FF},
                             {72, 184, 0xFF00FF}, {212, 184, 0xFFFF00}, {342, 184, 0x00FFFF}};
  const auto choices = choicesOf(*panel);
  ASSERT_EQ(choices.size(), 6u);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    EXPECT_EQ(choices[i]->x(), expected[i].x) << i;
    EXPECT_EQ(choices[i]->y(), expected[i].y) << i;
    EXPECT_EQ(choices[i]->tint(), expected[i].tint) << i;
    EXPECT_EQ(choices[i]->picture()->artKey(), "tools.dog_bandage_icon") << i;
    EXPECT_EQ(choices[i]->picture()->tint(), (rt::Tint{expected[i].tint, 0.5})) << i;
  }
  // The flag says that a console is open, which is separate from locking the shelf: the plaster
  // console sets the same flag and does lock it.
  EXPECT_TRUE(state->isConsoleSelected());
  EXPECT_FALSE(item(T::SPONGE_TOOL)->locked()) << "the shelf stays usable";
}

// The colour console on the screen shapes the game meets: centred on the design screen and
// whole on the screen; each picture is written out for a look.
TEST_F(CareConsolesTest, TheBandageConsoleStandsWholeAndCentredOnEveryShape) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "care_consoles";
  std::filesystem::create_directories(folder);
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{1024, 768}, {1920, 1080}, {2732, 2048}, {2400, 1080},
                          {800, 480},  {768, 1024},  {1000, 1000}};
  for (const auto& shape : shapes) {
    const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    // The stage has to take its new size before the room is entered, so that room and console are
    // laid out for this shape.
    restartOn(shape.width, shape.height);
    const int width = host->stage()->stageWidth(), height = host->stage()->stageHeight();
    enterRoom(PUPPY);
    cleanInfection();
    take(T::BANDAGE_TOOL);
    wait(0.5);
    const auto panel = console();
    ASSERT_NE(panel, nullptr) << name;
    const auto bare = rt::create<ColorConsole>();
    // The position is in design units and so is the same for every shape. The bounds below are in
    // stage pixels and are therefore compared with the size of the stage.
    EXPECT_DOUBLE_EQ(panel->x(), (AppData::NEW_WIDTH - bare->width()) / 2) << name;
    EXPECT_DOUBLE_EQ(panel->y(), (768 - bare->height()) / 2) << name;
    const auto bounds = panel->getBounds(nullptr);
    EXPECT_GE(bounds.x, 0) << name;
    EXPECT_GE(bounds.y, 0) << name;
    EXPECT_LE(bounds.x + bounds.width, width) << name;
    EXPECT_LE(bounds.y + bounds.height, height) << name;
    const auto shot = rt::renderToImage(*host->stage(), width, height, 0);
    std::string error;
    EXPECT_TRUE(rt::writePng(*shot, (folder / ("bandage_" + name + ".png")).string(), &error))
        << error;
  }
}

TEST_F(CareConsolesTest, YellowTintsTheBandageAndItsItemAndLeavesNoToolInHand) {
  enterRoom(PUPPY);
  cleanInfection();
  take(T::BANDAGE_TOOL);
  // Choice 4 is the yellow one, which the tint checks below rely on.
  choose(4);
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(tool(T::BANDAGE_TOOL));
  EXPECT_TRUE(bandage->colorSelected);
  // The colour has to reach the whole set on the pet, not just the piece that is taken next.
  for (const auto& piece : *component<BandagesComponent>(T::BANDAGES_COMPONENT)->getBandages())
    EXPECT_EQ(piece->tint(), (rt::Tint{YELLOW, 0.5}));
  const auto steps = std::dynamic_pointer_cast<SequencingItem>(item(T::BANDAGE_TOOL));
  EXPECT_EQ(steps->shownPicture()->tint(), (rt::Tint{YELLOW, 0.5}));
  EXPECT_EQ(shownOn(T::BANDAGE_TOOL), "tools.dog_bandage_0")
      << "the press that opened the console counts as a step";
  EXPECT_EQ(currentTool(), nullptr);
  EXPECT_FALSE(state->isConsoleSelected());
  EXPECT_EQ(layer(Displayer::TOOLS_LAYER)->numChildren(), 0);
  EXPECT_TRUE(consoles().empty());
  EXPECT_FALSE(item(T::SPONGE_TOOL)->locked());

  // The finger stays down here, so the tool can be examined while it is carried. Now that a colour
  // is chosen, the same press hands out a piece where it opened a console before.
  pressItem(T::BANDAGE_TOOL);
  EXPECT_EQ(currentTool(), bandage);
  EXPECT_TRUE(findNamed(pet(), "ghostBandages")->visible());
  ASSERT_EQ(bandage->numChildren(), 1) << "a piece at the finger";
  EXPECT_EQ(bandage->getChildAt(0)->tint(), (rt::Tint{YELLOW, 0.5}));
  EXPECT_TRUE(consoles().empty());
}

TEST_F(CareConsolesTest, ClosingStepsTheItemBackAndTheBandageCanBePressedAgain) {
  enterRoom(PUPPY);
  cleanInfection();
  take(T::BANDAGE_TOOL);
  EXPECT_EQ(shownOn(T::BANDAGE_TOOL), "tools.dog_bandage_0");
  closeConsole();
  EXPECT_TRUE(consoles().empty());
  // The press moved the item from its menu icon to the first bandage picture. Closing has to undo
  // exactly that step, or the next press would start one picture too far.
  EXPECT_EQ(shownOn(T::BANDAGE_TOOL), "menu.bandage_icon");
  EXPECT_FALSE(state->isConsoleSelected());
  take(T::BANDAGE_TOOL);
  EXPECT_NE(console(), nullptr) << "not refused";
}

// The shelf is usable while a bandage console is open: a child may take and put away another
// tool first. Answering or closing the console afterwards ends it on the bandage's own item.
TEST_F(CareConsolesTest, ALateAnswerEndsLikeClosingOnTheConsolesOwnItem) {
  // Both endings must leave the same state, so they share one list of checks; the room is entered
  // anew for each.
  for (const bool byColour : {true, false}) {
    const std::string how = byColour ? "answered with a colour" : "closed";
    enterRoom(PUPPY);
    cleanInfection();
    take(T::BANDAGE_TOOL);
    // Taking the sponge makes another tool the current one, and this is what makes the later
    // answer count as late.
    take(T::SPONGE_TOOL);
    ASSERT_EQ(currentTool(), nullptr) << "the sponge is put away on its release";
    ASSERT_NE(console(), nullptr);
    if (byColour) {
      choose(4);
      // One frame lets the answer take effect. The other branch needs none, since closeConsole
      // already waits for the button's report.
      frames(1);
    } else {
      closeConsole();
    }
    EXPECT_TRUE(consoles().empty()) << how;
    EXPECT_FALSE(state->isConsoleSelected()) << how;
    EXPECT_EQ(shownOn(T::BANDAGE_TOOL), "menu.bandage_icon") << how;
    EXPECT_TRUE(item(T::SPONGE_TOOL)->visible()) << how;
    EXPECT_FALSE(std::dynamic_pointer_cast<BandageTool>(tool(T::BANDAGE_TOOL))->colorSelected)
        << how << ": the colour came too late to count";
    // Taking the bandage again shows that the item was really reset: it must ask for a colour once
    // more and move to its first picture.
    take(T::BANDAGE_TOOL);
    EXPECT_NE(console(), nullptr) << how << ": the bandage is not refused for good";
    EXPECT_EQ(shownOn(T::BANDAGE_TOOL), "tools.dog_bandage_0") << how;
  }
}

// The pony's shelf stays usable under its bandage console, so the plaster console can open over
// it; choosing a plaster must not leave the bandage item a step ahead for good.
TEST_F(CareConsolesTest, APlasterConsoleOpenedOverTheBandageConsoleEndsTheOneBelow) {
  enterRoom(PONY);
  fixBones();
  take(T::BANDAGE_TOOL);
  take(T::PLASTER_TOOL);
  // The console below has to be gone, not merely covered, because choose() works with a single
  // console only.
  ASSERT_EQ(consoles().size(), 1u);
  EXPECT_EQ(shownOn(T::BANDAGE_TOOL), "menu.bandage_icon");
  // Ending the lower console must not clear the flag, since the plaster console is still open.
  EXPECT_TRUE(state->isConsoleSelected());
  choose(3);
  // A design goes straight into the hand, whereas a colour for a bandage leaves the hand empty
  // until the item is pressed again.
  const auto plaster = std::dynamic_pointer_cast<PlasterTool>(currentTool());
  ASSERT_NE(plaster, nullptr);
  ASSERT_EQ(plaster->numChildren(), 1);
  EXPECT_EQ(plaster->getChildAt(0)->artKey(), "plaster_view_3");
  EXPECT_FALSE(state->isConsoleSelected());
  EXPECT_TRUE(item(T::PLASTER_TOOL)->visible()) << "the plaster item shows again";
  EXPECT_TRUE(consoles().empty());
}

TEST_F(CareConsolesTest, ThePlasterConsoleOffersTheEightDesignsDimmedOnceEveryWoundIsCovered) {
  for (const bool covered : {false, true}) {
    const std::string when = covered ? "every wound covered" : "wounds open";
    enterRoom(PONY);
    // Reporting the quest done stands in for covering the wounds one by one.
    if (covered) pet().completeQuest(Q::QUEST_PLASTERS);
    take(T::PLASTER_TOOL);
    const auto panel = console();
    ASSERT_NE(panel, nullptr) << when;
    const auto bare = rt::create<ColorConsole>();
    EXPECT_DOUBLE_EQ(panel->x(), (AppData::NEW_WIDTH - bare->width()) / 2) << when;
    EXPECT_DOUBLE_EQ(panel->y(), (768 - bare->height()) / 2) << when;
    EXPECT_TRUE(item(T::SPONGE_TOOL)->locked()) << when << ": the shelf waits for a plaster";
    const auto choices = choicesOf(*panel);
    ASSERT_EQ(choices.size(), 8u) << when;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // The design's number is both its place in the console and the end of its key, so choice 5
      // is plaster_view_5.
      const std::string key = "plaster_view_" + std::to_string(i);
      EXPECT_EQ(choices[i]->itemId(), key) << when;
      EXPECT_EQ(choices[i]->picture()->rotation(), -45) << when;
      EXPECT_EQ(choices[i]->picture()->tint(), rt::Tint{}) << when;
      // Dimming is done through the alpha of the whole choice; the picture inside keeps its plain
      // tint in both rounds.
      EXPECT_EQ(choices[i]->alpha(), covered ? 0.5 : 1) << when;
    }
    // The finger stays down on the design: the plaster is taken from under it.
    host->press(centreOf(*choices[5]));
    frames(1);
    if (covered) {
      // The finger is still down from the ignored press and has to come up before closeConsole can
      // make a press of its own.
      lift();
      EXPECT_NE(console(), nullptr) << "a dimmed design takes no press";
      EXPECT_TRUE(state->isConsoleSelected());
      closeConsole();
      EXPECT_TRUE(item(T::PLASTER_TOOL)->visible());
      EXPECT_FALSE(item(T::SPONGE_TOOL)->locked());
    } else {
      EXPECT_TRUE(consoles().empty());
      const auto plaster = std::dynamic_pointer_cast<PlasterTool>(currentTool());
      ASSERT_NE(plaster, nullptr);
      EXPECT_TRUE(plaster->plasterSelected);
      EXPECT_EQ(plaster->numChildren(), 1) << "a plaster at the finger";
      EXPECT_FALSE(item(T::SPONGE_TOOL)->locked());
      lift();
    }
    EXPECT_FALSE(state->isConsoleSelected()) << when;
  }
}

// Each of the chipmunk's three bandage sets asks for its own colour, with that set's icon; a
// finished set points the hint hand back at the item.
TEST_F(CareConsolesTest, TheChipmunksThreeSetsEachAskForAColourWithTheirOwnIcon) {
  enterRoom(CHIPMUNK);
  // The chipmunk's earlier treatments are finished first, partly by reporting quests and partly
  // through the components, so that the item asks for a colour when it is taken.
  for (const char* quest :
       {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_DISINFECTION})
    pet().completeQuest(quest);
  fixBones();
  creamBlisters();
  const auto bandages = component<ChipBandagesComponent>(T::MULTIPLE_BANDAGES_COMPONENT);
  // Fetched before it is in the hand, so each later press can be checked to hand out this same
  // tool.
  const auto multiple =
      std::dynamic_pointer_cast<MultipleBandageTool>(tool(T::MULTIPLE_BANDAGE_TOOL));
  const char* icons[] = {"tools.chip_neck_bandage_icon", "tools.chip_hand_bandage_icon",
                         "tools.chip_leg_bandage_icon"};
  const std::uint32_t tints[] = {0xFF0000, 0x00FF00, 0x0000FF};
  for (int set = 0; set < 3; ++set) {
    take(T::MULTIPLE_BANDAGE_TOOL);
    const auto panel = console();
    ASSERT_NE(panel, nullptr) << "set " << set;
    for (const auto& choice : choicesOf(*panel))
      EXPECT_EQ(choice->picture()->artKey(), icons[set]) << "set " << set;
    // The set number doubles as the colour number: red for set 0, green for set 1 and blue for set
    // 2. A tint left over from the previous set would show up in the check below.
    choose(set);
    EXPECT_EQ(currentTool(), nullptr) << "set " << set;
    const auto steps = std::dynamic_pointer_cast<SequencingItem>(item(T::MULTIPLE_BANDAGE_TOOL));
    EXPECT_EQ(steps->shownPicture()->tint(), (rt::Tint{tints[set], 0.5})) << "set " << set;
    const auto hotspot = findNamed(pet(), "bandagesHotspot_" + std::to_string(set));
    ASSERT_NE(hotspot, nullptr);
    // The count is read from the component, so the loop follows however many pieces the set has.
    const auto pieces = bandages->getBandages(set)->size();
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      pressItem(T::MULTIPLE_BANDAGE_TOOL);
      ASSERT_EQ(currentTool(), multiple);
      // The piece is applied through the component at the hotspot's centre instead of being
      // dragged there. The tool must already be in the hand, since it tells which piece is
      // current.
      bandages->doBandaging(centreOf(*hotspot), set, multiple->getCurrentBandage());
      frames(1);
      // True for the last piece of the first two sets: with four pieces, at piece 3. After the
      // third set nothing is left to take, so no hint is expected there.
      if (set < 2 && piece + 1 == pieces) {
        // A finished set points the child back at the bandage item, the next thing to take.
        const auto& hand = *state->getTutorial();
        EXPECT_TRUE(hand.isShowing) << "set " << set;
        // It goes down on the item first.
        const auto slot = item(T::MULTIPLE_BANDAGE_TOOL)->getBounds(nullptr);
        // Both the hand and the slot are compared in stage coordinates, and any point inside the
        // slot will do.
        const auto& finger = *hand.getPointer();
        EXPECT_GE(finger.x(), slot.x) << "set " << set;
        EXPECT_LE(finger.x(), slot.x + slot.width) << "set " << set;
        EXPECT_GE(finger.y(), slot.y) << "set " << set;
        EXPECT_LE(finger.y(), slot.y + slot.height) << "set " << set;
      }
      lift();
      frames(1);
    }
  }
  EXPECT_TRUE(pet().checkQuest(Q::QUEST_BANDAGES));
  EXPECT_TRUE(consoles().empty());
}

// A bandage piece in the hand lets a press on the shelf through to the item under it: the piece
// goes back to its item and the pressed item is taken.
TEST_F(CareConsolesTest, APressOnTheShelfWhileABandagePieceIsCarriedPutsItBackAndTakesTheItem) {
  enterRoom(KITTY);
  fixBones();
  take(T::BANDAGE_TOOL);
  choose(0);
  ASSERT_EQ(currentTool(), nullptr) << "the colour is chosen";
  // Remembered before a piece is taken, because taking one moves the item on to its next picture.
  // Putting the piece back has to restore this one.
  const std::string firstPiece = shownOn(T::BANDAGE_TOOL);
  take(T::BANDAGE_TOOL);
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(currentTool());
  ASSERT_NE(bandage, nullptr);
  // Unlike the sponge, a bandage piece stays in the hand after the finger lifts, which is why the
  // next press can meet it there.
  ASSERT_TRUE(bandage->carrying());
  ASSERT_NE(shownOn(T::BANDAGE_TOOL), firstPiece);
  // A single press has to do both things, put the piece back and take the sponge, and the finger
  // is kept down so that the sponge can still be seen in the hand.
  pressItem(T::SPONGE_TOOL);
  EXPECT_EQ(currentTool(), tool(T::SPONGE_TOOL)) << "the sponge is taken";
  EXPECT_EQ(shownOn(T::BANDAGE_TOOL), firstPiece) << "the piece is back on its item";
  EXPECT_FALSE(bandage->carrying());
  EXPECT_EQ(bandage->parent(), nullptr);
  lift();
  take(T::BANDAGE_TOOL);
  EXPECT_TRUE(bandage->carrying()) << "and can be taken again";
}

// The sponge taken while the bandage console is open and carried over it is drawn over the
// console on every shape; each picture is written out for a look.
TEST_F(CareConsolesTest, ASpongeCarriedOverTheOpenConsoleShowsOverItOnEveryShape) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "care_consoles";
  std::filesystem::create_directories(folder);
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{1024, 768},  {1920, 1080}, {2732, 2048},
                          {2400, 1080}, {800, 480},   {768, 1024}};
  for (const auto& shape : shapes) {
    const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    restartOn(shape.width, shape.height);
    enterRoom(PUPPY);
    cleanInfection();
    take(T::BANDAGE_TOOL);
    wait(0.5);
    const auto panel = console();
    ASSERT_NE(panel, nullptr) << name;
    // The finger stays down until the end of the round, because the sponge is put away on release
    // and would be missing from both the picture and the hit test.
    pressItem(T::SPONGE_TOOL);
    const auto sponge = currentTool();
    ASSERT_EQ(sponge, tool(T::SPONGE_TOOL)) << name;
    dragTo(*panel, 20);
    const auto shot = rt::renderToImage(*host->stage(), shape.width, shape.height, 0);
    std::string error;
    EXPECT_TRUE(rt::writePng(*shot, (folder / ("sponge_over_" + name + ".png")).string(), &error))
        << error;
    const auto at = host->stage()->pointer();
    const auto top = rt::findPointerTarget(*host->stage(), at);
    // The hit test may return the tool itself or a picture inside it, so either counts as the
    // sponge being on top.
    EXPECT_TRUE(sponge->contains(top.get()) || sponge.get() == top.get())
        << name << ": the sponge is what lies on top under the finger";
    lift();
  }
}

}  // namespace
