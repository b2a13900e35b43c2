/*
 * Drives a care screen's two-column item shelf and its shutters through frames and presses, then
 * checks positions, shutter pictures, sounds and the ids reported. The fixture's builder puts a
 * shelf on the menu layer and routes its clicks into one shared list, so an empty list means no
 * press got through. Shutters swing over time, hence the wait of about 0.2 s between an order and
 * the check of its end state. Where a test restricts items or unlocks the collections, it does so
 * after animateIn has laid the shelf out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareStageTest.h"
#include "data/MenuData.h"
#include "menu/DualColumnMenu.h"
#include "menu/listitems/SequencingItem.h"

namespace {

class ShelfTest : public CareStageTest {
 protected:
  // A shelf showing a pet's menu, on the menu layer, laid out for a play.
  std::shared_ptr<DualColumnMenu> shelfOf(const char* menuId) {
    auto shelf = rt::create<DualColumnMenu>();
    shelf->setBackground(AssetFactory::getAsset("menu.column_menu_view"),
                         AssetFactory::getAsset("menu.column_menu_view"));
    shelf->setMenuList(MenuData::getInstance()->getMenuList(menuId));
    layer(Displayer::MENU_LAYER)->addChild(shelf);
    shelf->menuOptionClicked.add(shelf, [this](const std::string& id) { pressed.push_back(id); });
    return shelf;
  }
  // Reads the picture each shutter shows now, in slot order. This overload would hide the base
  // fixture's frames(n), which runs frames, so the using declaration below brings that one back.
  std::vector<int> frames(const DualColumnMenu& shelf) const {
    std::vector<int> out;
    for (int slot = 0; slot < DualColumnMenu::SLOTS; ++slot)
      out.push_back(shelf.shutter(slot)->frame());
    return out;
  }
  using CareStageTest::frames;

  // Ids of the presses that got through, oldest first. It grows for the whole test unless cleared,
  // so an exact comparison also proves that earlier presses were refused.
  std::vector<std::string> pressed;
};

constexpr int S = WindowItem::SHUT, H = WindowItem::HALF, O = WindowItem::OPEN;

TEST_F(ShelfTest, SlotsStandInTwoColumnsAtTheScreensEdges) {
  const auto shelf = shelfOf(MenuData::PUPPY_MENU);
  shelf->animateIn();
  const auto& items = shelf->getItems();
  const double ys[] = {240, 368, 496, 624, 752};
  const double shutterYs[] = {257, 382, 509, 634, 758};
  for (int slot = 0; slot < DualColumnMenu::SLOTS; ++slot) {
    // Slots 0 to 4 run down the left column and 5 to 9 down the right, so slot 7 stands at x 936
    // in row 7 % 5 = 2. The columns mirror each other: 936 is 1024 - 88.
    const double x = slot < 5 ? 88 : 936;
    const auto& item = items[static_cast<std::size_t>(slot)];
    double raise = 0;
    if (const auto* sequence = dynamic_cast<SequencingItem*>(item.get()))
      raise = sequence->shownPicture()->height() / 2;
    EXPECT_DOUBLE_EQ(item->x(), x) << slot;
    EXPECT_DOUBLE_EQ(item->y(), ys[slot % 5] - raise) << slot;
    EXPECT_DOUBLE_EQ(shelf->shutter(slot)->x(), x) << slot;
    EXPECT_DOUBLE_EQ(shelf->shutter(slot)->y(), shutterYs[slot % 5]) << slot;
    EXPECT_EQ(shelf->shutter(slot)->scaleX(), slot < 5 ? 1 : -1) << slot;
  }
  // With a picture of no height the raise would be 0, and the loop above would pass without
  // testing it.
  EXPECT_GT(dynamic_cast<SequencingItem&>(*items[7]).shownPicture()->height(), 0)
      << "the bandage slot is raised by half its picture";
}

// Every shutter starts half way, whatever it is heading for. After the swing, slots 4 and 6 are
// shut by the two restrictions and slots 8 and 9 because they hold the collections.
TEST_F(ShelfTest, LayingOutShutsTheRestrictedSlotsAndTheCollections) {
  const auto shelf = shelfOf(MenuData::PONY_MENU);
  shelf->animateIn();
  shelf->restrict("tools.bandage_tool");
  shelf->restrict("tools.polish_tool");
  EXPECT_EQ(frames(*shelf), (std::vector<int>{H, H, H, H, H, H, H, H, H, H}));
  wait(WindowItem::SWING_TIME + 0.02);
  EXPECT_EQ(frames(*shelf), (std::vector<int>{O, O, O, O, S, O, S, O, S, S}));
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_WINDOW), 0) << "shutting is silent";
}

TEST_F(ShelfTest, TheLaterShutterCallDecides) {
  const auto shelf = shelfOf(MenuData::PUPPY_MENU);
  const auto& shutter = shelf->shutter(0);
  shutter->openWindow();
  frames(1);
  // The opening swing is one frame old here. It must be dropped, or its end would open the shutter
  // again after the close.
  shutter->closeWindow();
  EXPECT_EQ(shutter->frame(), H);
  wait(0.2);
  EXPECT_EQ(shutter->frame(), S);
  shutter->closeWindow();
  shutter->openWindow();
  wait(0.2);
  EXPECT_EQ(shutter->frame(), O);
}

TEST_F(ShelfTest, AShutShutterDoesNotStopAPressOnAFreeItem) {
  const auto shelf = shelfOf(MenuData::PUPPY_MENU);
  shelf->animateIn();
  wait(0.2);
  // Moves the shutter alone, without restrict(). Whether an item takes a press depends on its own
  // blocking, not on the picture in front of it.
  shelf->shutter(3)->closeWindow();
  wait(0.2);
  pressOn(*shelf->getItems()[3]);
  EXPECT_EQ(pressed, std::vector<std::string>{"tools.thermo_tool"});
  EXPECT_EQ(shelf->currentItem(), 3);
}

TEST_F(ShelfTest, OnlyOpeningPlaysTheShutterSound) {
  const auto shelf = shelfOf(MenuData::BEAR_MENU);
  shelf->animateIn();
  // An id that is not on the shelf must pass without shutting anything or making a sound.
  shelf->restrict("tools.no_such_tool");
  shelf->restrict("tools.cream_tool");
  wait(0.2);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_WINDOW), 0);
  EXPECT_EQ(frames(*shelf)[7], S);
  pressOn(*shelf->getItems()[7]);
  EXPECT_TRUE(pressed.empty()) << "a restricted item takes no press";
  shelf->unrestrict("tools.cream_tool");
  wait(0.2);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_WINDOW), 1);
  EXPECT_EQ(frames(*shelf)[7], O);
  pressOn(*shelf->getItems()[7]);
  EXPECT_EQ(pressed, std::vector<std::string>{"tools.cream_tool"});
}

TEST_F(ShelfTest, BandageColoursReachOnlyTheSteppingItems) {
  const auto chipmunk = shelfOf(MenuData::CHIPMUNK_MENU);
  chipmunk->setItemColor("tools.multiple_bandage_tool", 0x0000FF);
  const auto& bandage = dynamic_cast<SequencingItem&>(*chipmunk->getItems()[6]);
  EXPECT_EQ(bandage.shownPicture()->tint(), (rt::Tint{0x0000FF, 0.5}));
  const auto sponge = chipmunk->getItems()[0];
  // A copy, so that the comparison below is with the tint as it was before the call.
  const auto before = sponge->view()->tint();
  chipmunk->setItemColor("tools.sponge_tool", 0x0000FF);
  EXPECT_EQ(sponge->view()->tint(), before);
}

TEST_F(ShelfTest, PuttingBackBeforeAnyPressActsOnTheFirstSlot) {
  const auto shelf = shelfOf(MenuData::PUPPY_MENU);
  shelf->animateIn();
  // Hides the item by hand, since no press has chosen one yet; restoreItem() then falls back on
  // slot 0. Further down, the press itself hides item 6 and makes it the one to put back.
  shelf->getItems()[0]->setVisible(false);
  shelf->restoreItem();
  EXPECT_TRUE(shelf->getItems()[0]->visible());
  pressOn(*shelf->getItems()[6]);
  EXPECT_FALSE(shelf->getItems()[6]->visible());
  shelf->restoreItem();
  EXPECT_TRUE(shelf->getItems()[6]->visible());
}

TEST_F(ShelfTest, ASlideOutIsUndoneAtOnceByTheNextLayout) {
  const auto shelf = shelfOf(MenuData::KITTY_MENU);
  shelf->animateIn();
  const auto& items = shelf->getItems();
  shelf->animateOut();
  wait(DualColumnMenu::SLIDE_TIME + 0.1);
  EXPECT_LT(items[0]->getBounds(nullptr).right(), 0) << "the left column left the screen";
  EXPECT_GT(items[9]->getBounds(nullptr).left(), 1024) << "the right column left the screen";
  EXPECT_LT(shelf->shutter(0)->getBounds(nullptr).right(), 0);
  // No wait follows: the positions must be right within the same frame, so a layout sets them
  // outright and does not slide the columns back.
  shelf->animateIn();
  EXPECT_DOUBLE_EQ(items[0]->x(), 88);
  EXPECT_DOUBLE_EQ(items[9]->x(), 936);
  EXPECT_DOUBLE_EQ(shelf->shutter(9)->x(), 936);
}

TEST_F(ShelfTest, AfterTheCureTheNextVisitOpensTheTreatmentsAndShutsTheCollections) {
  const auto shelf = shelfOf(MenuData::PUPPY_MENU);
  shelf->animateIn();
  shelf->unlockCollections();
  wait(0.2);
  EXPECT_EQ(frames(*shelf), (std::vector<int>{S, S, S, S, S, S, S, S, O, O}));
  // Two shutters opened, yet the sound started once.
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_WINDOW), 1);
  pressOn(*shelf->getItems()[0]);
  EXPECT_TRUE(pressed.empty()) << "treatments are blocked after the cure";
  pressOn(*shelf->getItems()[9]);
  EXPECT_EQ(pressed, std::vector<std::string>{"tools.clothes_tool"});
  // Without reset() the cured state would stay. The layout after it must undo both the shutters
  // and the blocking, for slots 0 to 7 one way and for the collections the other.
  shelf->reset();
  shelf->animateIn();
  wait(0.2);
  EXPECT_EQ(frames(*shelf), (std::vector<int>{O, O, O, O, O, O, O, O, S, S}));
  for (std::size_t slot = 0; slot < 8; ++slot)
    EXPECT_FALSE(shelf->getItems()[slot]->blocked()) << slot;
  EXPECT_TRUE(shelf->getItems()[8]->blocked());
}

TEST_F(ShelfTest, ATapAtTheMiddleOfEveryIconIsTaken) {
  // A child aims at the middle of a picture, which may fall between its drawn lines.
  for (const char* menu : {MenuData::PUPPY_MENU, MenuData::KITTY_MENU, MenuData::PONY_MENU,
                           MenuData::BUNNY_MENU, MenuData::CHIPMUNK_MENU, MenuData::BEAR_MENU}) {
    const auto shelf = shelfOf(menu);
    shelf->animateIn();
    wait(0.2);
    const auto& items = shelf->getItems();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
      if (slot == 8) {
        // Unlocking blocks the treatments, so it has to wait until slots 0 to 7 have had their
        // taps.
        shelf->unlockCollections();
        wait(0.2);
      }
      // A collection shows its next picture on each press; every one of them must take the tap.
      const int presses = slot < 8 ? 1 : 4;
      for (int press = 0; press < presses; ++press) {
        // Cleared before each tap so that the count speaks for that tap alone: 0 is a miss and 2 a
        // double report.
        pressed.clear();
        pressOn(*items[slot]);
        EXPECT_EQ(pressed.size(), 1u) << menu << " slot " << slot << " press " << press;
        // A press may hide its item, and a hidden one could not take the next tap.
        shelf->restoreItem();
        wait(0.1);
      }
    }
    // Takes the old shelf off the layer, so that it cannot stand in the way of the next menu's
    // taps.
    layer(Displayer::MENU_LAYER)->removeChild(shelf.get());
  }
}

}  // namespace
