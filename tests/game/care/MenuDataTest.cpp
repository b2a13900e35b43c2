/*
 * Pins down what the six animal menus hold: their ids, the order of the slots, which slots are
 * collections and whether each item id leads to a tool. The menus share item objects, so a state
 * set through one menu shows in another that lists the same item. An id that belongs to no menu
 * has to give null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CareStageTest.h"
#include "data/MenuData.h"
#include "data/ToolsManager.h"
#include "menu/listitems/CollectionItem.h"

namespace {

class MenuDataTest : public CareStageTest {};

std::vector<std::string> idsOf(const MenuList& list) {
  std::vector<std::string> ids;
  for (const auto& item : list.getItems())
    ids.push_back(item->id());
  return ids;
}

TEST_F(MenuDataTest, EveryMenuHoldsTenToolsWithTheTwoCollectionsLast) {
  const auto data = MenuData::getInstance();
  const auto tools = ToolsManager::getInstance();
  for (const char* id : {MenuData::PUPPY_MENU, MenuData::KITTY_MENU, MenuData::PONY_MENU,
                         MenuData::BUNNY_MENU, MenuData::CHIPMUNK_MENU, MenuData::BEAR_MENU}) {
    const auto list = data->getMenuList(id);
    ASSERT_NE(list, nullptr) << id;
    EXPECT_EQ(list->id(), id);
    const auto& items = list->getItems();
    // This check is fatal because slots 8 and 9 are indexed directly after the loop.
    ASSERT_EQ(items.size(), 10u) << id;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
      // The cast gives null for any other kind of item, so slots 0 to 7 must yield false and slots
      // 8 and 9 true.
      const bool collection = dynamic_cast<CollectionItem*>(items[slot].get()) != nullptr;
      EXPECT_EQ(collection, slot >= 8) << id << " slot " << slot;
      EXPECT_FALSE(items[slot]->blocked()) << id << " slot " << slot;
      EXPECT_NE(tools->getTool(items[slot]->id()), nullptr) << items[slot]->id();
    }
    EXPECT_EQ(idsOf(*list)[8], "tools.accesories_tool") << id;
    EXPECT_EQ(idsOf(*list)[9], "tools.clothes_tool") << id;
  }
}

TEST_F(MenuDataTest, TheBunnysShelfHoldsItsTenToolsInSlotOrder) {
  // The ids are written out as literals and mix the prefixes tools. and tool., which must match to
  // the letter because an item's id is also the key given to getTool.
  EXPECT_EQ(idsOf(*MenuData::getInstance()->getMenuList("menu.bunny_menu")),
            (std::vector<std::string>{"tools.cage_tool", "tools.shower_tool", "tools.towel_tool",
                                      "tool.eye_wipe_tool", "tool.drops_tool", "tools.plier_tool",
                                      "tool.pill_tool", "tool.poop_bin_tool",
                                      "tools.accesories_tool", "tools.clothes_tool"}));
  for (const char* id : {"level.bunny_care", "", "menu.horsey_menu"})
    EXPECT_EQ(MenuData::getInstance()->getMenuList(id), nullptr) << id;
}

TEST_F(MenuDataTest, AnItemOnSeveralShelvesIsOneObjectWithOneState) {
  const auto data = MenuData::getInstance();
  const auto puppyShower = data->getMenuList(MenuData::PUPPY_MENU)->getItems()[1];
  const auto bearShower = data->getMenuList(MenuData::BEAR_MENU)->getItems()[1];
  // This compares pointers, so two separate items with equal contents would fail.
  EXPECT_EQ(puppyShower, bearShower);
  puppyShower->restrict();
  EXPECT_TRUE(bearShower->restricted());
  // A display object has one parent at a time, so the shower is listed by the puppy menu while it
  // stands in the bear menu.
  EXPECT_EQ(bearShower->parent()->parent(), data->getMenuList(MenuData::BEAR_MENU).get())
      << "after building, a shared item stands in the last menu that took it";
  // Counting addresses counts objects: six menus of ten slots make 60 entries, and 39 distinct
  // items mean that 21 entries repeat an item already seen.
  std::set<BasicListItem*> distinct;
  for (const char* id : {MenuData::PUPPY_MENU, MenuData::KITTY_MENU, MenuData::PONY_MENU,
                         MenuData::BUNNY_MENU, MenuData::CHIPMUNK_MENU, MenuData::BEAR_MENU})
    for (const auto& item : data->getMenuList(id)->getItems())
      distinct.insert(item.get());
  EXPECT_EQ(distinct.size(), 39u);
}

}  // namespace
