/*
 * Presses shelf items of four kinds and checks which picture they show, whether the press is
 * signalled, and how restoring and resetting bring them back. onShelf places an item on the menu
 * layer and records its signalled presses in clicks. The sequencing tests keep the picture lists
 * they build an item from, because the shown picture is identified by comparing it with those same
 * objects. A restored step undoes one press, whereas a reset returns to the first picture and also
 * replaces the tints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareStageTest.h"
#include "menu/listitems/CollectionItem.h"
#include "menu/listitems/DisappearingItem.h"
#include "menu/listitems/MultipleSequencingItem.h"
#include "menu/listitems/SequencingItem.h"

namespace {

class ShelfItemsTest : public CareStageTest {
 protected:
  // Returns the concrete item type, so a test can call restoreStep or shownIndex without a cast.
  // The id set here is the one the click signal is expected to carry.
  template <class Item>
  std::shared_ptr<Item> onShelf(std::shared_ptr<Item> item, const std::string& id) {
    item->setId(id);
    item->setPosition(300, 300);
    layer(Displayer::MENU_LAYER)->addChild(item);
    item->itemClicked.add(item, [this](const std::string& pressed) { clicks.push_back(pressed); });
    return item;
  }
  // The order of the keys is the order in which a sequencing item steps through the pictures.
  static SequencingItem::Pictures pictures(const std::vector<const char*>& keys) {
    SequencingItem::Pictures out;
    for (const char* key : keys)
      out.push_back(AssetFactory::getAsset(key));
    return out;
  }
  // Which of the item's pictures shows: its index in the list, -1 for none.
  static int shown(const SequencingItem& item, const SequencingItem::Pictures& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (item.shownPicture() == list[i]) return static_cast<int>(i);
    return -1;
  }

  std::vector<std::string> clicks;
};

TEST_F(ShelfItemsTest, BlockedLockedAndRestrictedItemsIgnoreAPress) {
  // The state text is more than a label: the blocked() check below compares against it, so
  // rewording "blocked" changes what is expected. The lambdas capture nothing, which lets them
  // convert to plain function pointers.
  struct Case {
    const char* state;
    void (*apply)(BasicListItem&);
    bool taken;
  };
  // The last case calls unrestrict twice after one restrict and still expects a free item, so the
  // calls need not be paired.
  const Case cases[] = {
      {"free", [](BasicListItem&) {}, true},
      {"blocked", [](BasicListItem& i) { i.disable(); }, false},
      {"locked", [](BasicListItem& i) { i.lock(); }, false},
      {"restricted", [](BasicListItem& i) { i.restrict(); }, false},
      {"blocked, then enabled", [](BasicListItem& i) { i.disable(), i.enable(); }, true},
      {"locked, then unlocked", [](BasicListItem& i) { i.lock(), i.unlock(); }, true},
      {"restricted, then let free twice",
       [](BasicListItem& i) { i.restrict(), i.unrestrict(), i.unrestrict(); }, true},
  };
  for (const auto& c : cases) {
    // The fixture's list is shared by all the cases, so a press left from the one before would
    // spoil the comparison.
    clicks.clear();
    const auto item =
        onShelf(rt::create<DisappearingItem>(AssetFactory::getAsset("menu.sponge_icon")),
                "tools.sponge_tool");
    c.apply(*item);
    // Only the plainly disabled case reports blocked; locked and restricted items refuse the press
    // as well but must answer false here.
    EXPECT_EQ(item->blocked(), std::string(c.state) == "blocked") << c.state;
    pressOn(*item);
    EXPECT_EQ(clicks,
              c.taken ? std::vector<std::string>{"tools.sponge_tool"} : std::vector<std::string>{})
        << c.state;
    EXPECT_EQ(item->visible(), !c.taken) << c.state << ": a taken tool's icon hides";
    // The next case puts its item at the same 300, 300, so this one has to leave the layer first.
    item->removeFromParent();
  }
}

TEST_F(ShelfItemsTest, AHiddenIconComesBackWithItsTool) {
  const auto item =
      onShelf(rt::create<DisappearingItem>(AssetFactory::getAsset("menu.sponge_icon")),
              "tools.sponge_tool");
  // The point is taken while the icon still shows, and the second press is then sent to it
  // directly through the host.
  const auto at = centreOf(*item);
  pressOn(*item);
  host->press(at);
  host->release(at);
  EXPECT_EQ(clicks.size(), 1u) << "a hidden icon takes no press";
  item->restore();
  EXPECT_TRUE(item->visible());
  pressOn(*item);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ShelfItemsTest, ABandageStepsThroughItsPiecesAndBackNeverBeforeTheFirst) {
  const auto list = pictures(
      {"menu.bandage_icon", "tools.dog_bandage_0", "tools.dog_bandage_1", "tools.dog_bandage_2"});
  const auto item = onShelf(rt::create<SequencingItem>(list), "tools.bandage_tool");
  std::vector<int> seen;
  // From picture 0 the presses show 1, 2 and 3, and the fourth takes the last piece and leaves the
  // slot empty, yet still counts as a click.
  for (int press = 0; press < 4; ++press) {
    pressOn(*item);
    seen.push_back(shown(*item, list));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, -1}));
  EXPECT_EQ(clicks.size(), 4u);
  host->press({300, 300});
  host->release({300, 300});
  EXPECT_EQ(clicks.size(), 4u) << "an empty slot takes no press";
  item->restoreStep();
  EXPECT_EQ(shown(*item, list), 3);
  // From picture 3 the four steps back go to 2, 1 and 0, and the last one stays at 0.
  for (int back = 0; back < 4; ++back)
    item->restoreStep();
  EXPECT_EQ(shown(*item, list), 0);
}

TEST_F(ShelfItemsTest, AResetWashesEveryPictureHalfWhiteWithNoColourLeft) {
  const auto list = pictures(
      {"menu.bandage_icon", "tools.cat_bandage_0", "tools.cat_bandage_1", "tools.cat_bandage_2"});
  const auto item = onShelf(rt::create<SequencingItem>(list), "tools.bandage_tool");
  item->setColor(0xFF0000);
  for (const auto& picture : list)
    EXPECT_EQ(picture->tint(), (rt::Tint{0xFF0000, 0.5}));
  // Two presses move on to picture 2, so the reset has to go back to 0 as well as replace the red
  // on all four pictures.
  pressOn(*item);
  pressOn(*item);
  item->reset();
  EXPECT_EQ(shown(*item, list), 0);
  for (const auto& picture : list)
    EXPECT_EQ(picture->tint(), (rt::Tint{0xFFFFFF, 0.5})) << "white at half, not untinted";
}

TEST_F(ShelfItemsTest, TheChipmunkBandagesWalkThreeListsEachWithItsOwnColour) {
  // All three lists begin with the same key, yet 0:0, 1:0 and 2:0 must be told apart by pointer,
  // so each getAsset call has to hand out a separate picture.
  const std::vector<SequencingItem::Pictures> lists = {
      pictures({"menu.bandage_icon", "tools.chip_neck_bandage_icon"}),
      pictures({"menu.bandage_icon", "tools.chip_hand_bandage_0", "tools.chip_hand_bandage_1",
                "tools.chip_hand_bandage_2"}),
      pictures({"menu.bandage_icon", "tools.chip_leg_bandage_0", "tools.chip_leg_bandage_1",
                "tools.chip_leg_bandage_2"})};
  const auto item =
      onShelf(rt::create<MultipleSequencingItem>(lists), "tools.multiple_bandage_tool");
  // Names the shown picture as list:index, so 1:2 is the third picture of the hand list.
  const auto step = [&] {
    for (std::size_t l = 0; l < lists.size(); ++l)
      for (std::size_t i = 0; i < lists[l].size(); ++i)
        if (item->shownPicture() == lists[l][i]) return std::to_string(l) + ":" + std::to_string(i);
    return std::string("none");
  };
  std::vector<std::string> forward = {step()};
  // The lists hold 2 + 4 + 4 = 10 pictures, so nine presses reach 2:3 and the tenth leaves none.
  for (int press = 0; press < 10; ++press) {
    // A colour goes to the list in use at that moment. After one press the item shows 0:1, and
    // after three it shows 1:1, so red lands on the neck list and green on the hand list.
    if (press == 1) item->setColor(0xFF0000);  // on the neck icon
    if (press == 3) item->setColor(0x00FF00);  // on the hand list
    pressOn(*item);
    forward.push_back(step());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"0:0", "0:1", "1:0", "1:1", "1:2", "1:3", "2:0",
                                               "2:1", "2:2", "2:3", "none"}));
  EXPECT_EQ(lists[0][1]->tint(), (rt::Tint{0xFF0000, 0.5}));
  // The item showed 1:1 when green was set, so finding it on 1:2 proves that the whole list is
  // coloured and not just the shown picture.
  EXPECT_EQ(lists[1][2]->tint(), (rt::Tint{0x00FF00, 0.5}));
  EXPECT_EQ(lists[2][0]->tint(), (rt::Tint{})) << "the leg list was never coloured";
  std::vector<std::string> back;
  // The first step leaves the empty slot for 2:3, nine more reach 0:0, and the eleventh has
  // nowhere further back to go.
  for (int step_back = 0; step_back < 11; ++step_back) {
    item->restoreStep();
    back.push_back(step());
  }
  EXPECT_EQ(back, (std::vector<std::string>{"2:3", "2:2", "2:1", "2:0", "1:3", "1:2", "1:1", "1:0",
                                            "0:1", "0:0", "0:0"}));
  // A reset reaches all three lists, so even the leg pictures, untinted until now, end up half
  // white.
  item->reset();
  for (const auto& list : lists)
    for (const auto& picture : list)
      EXPECT_EQ(picture->tint(), (rt::Tint{0xFFFFFF, 0.5}));
}

TEST_F(ShelfItemsTest, ACollectionCyclesItsPicturesAndARestoreLeavesIt) {
  const auto item =
      onShelf(rt::create<CollectionItem>(AssetFactory::getAsset("menu.accesories_icon")),
              "tools.accesories_tool");
  // Three presses return to index 0: a collection wraps round where a bandage would run empty.
  std::vector<int> seen;
  for (int press = 0; press < 3; ++press) {
    pressOn(*item);
    seen.push_back(item->shownIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  // This press moves from 0 to 1, which gives restore a picture to keep and reset one to undo.
  pressOn(*item);
  item->restore();
  EXPECT_EQ(item->shownIndex(), 1) << "the outfit stays on";
  EXPECT_TRUE(item->visible());
  item->reset();
  EXPECT_EQ(item->shownIndex(), 0);
}

}  // namespace
