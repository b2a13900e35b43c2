/*
 * Makes the shelf items from one table and deals them out to the pets' menus from another, joining
 * the two by item name. The constructor first makes every item, then goes through the menus and
 * adds the items slot by slot. A name that stands in several menus leads to the same item object
 * in each of them. After that the only operation is a lookup of a finished menu by its id.
 */
#include "data/MenuData.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "data/ToolsEnum.h"
#include "menu/listitems/CollectionItem.h"
#include "menu/listitems/DisappearingItem.h"
#include "menu/listitems/MultipleSequencingItem.h"
#include "menu/listitems/SequencingItem.h"
#include "mobile/utils/AssetFactory.h"

namespace {

// Chooses the item class in makeItem and, with it, how much of the row's picture lists is read.
enum class Kind { Disappearing, Sequencing, MultipleSequencing, Collection };

using Pictures = std::vector<const char*>;
using T = ToolsEnum;

// One shelf item as plain data. The outer braces of pictures hold lists and the inner ones the
// keys of a list, so even a single icon is written as a list within a list, and no list may be
// empty where makeItem takes its front.
struct ItemRow {
  // Joins this row to the menu slots. It must be unique, since a later row of the same name would
  // replace the earlier item in the constructor's map.
  const char* name;
  Kind kind;
  // One list of picture keys; three for the multiple sequencing item.
  std::vector<Pictures> pictures;
  // Becomes the item's id. Several rows may share it: the dog, cat and horse bandage items all
  // carry BANDAGE_TOOL, so a tool key does not identify a row.
  const char* tool;
};

// Every shelf item, in the order they are made.
const std::vector<ItemRow>& itemRows() {
  static const std::vector<ItemRow> rows = {
      {"spongeItem", Kind::Disappearing, {{"menu.sponge_icon"}}, T::SPONGE_TOOL},
      {"showerItem", Kind::Disappearing, {{"menu.shower_icon"}}, T::SHOWER_TOOL},
      {"towelItem", Kind::Disappearing, {{"menu.towel_icon"}}, T::TOWEL_TOOL},
      {"thermoItem", Kind::Disappearing, {{"menu.thermo_icon"}}, T::THERMO_TOOL},
      {"seringeItem", Kind::Disappearing, {{"menu.seringe_icon"}}, T::SERINGE_TOOL},
      {"sprayItem", Kind::Disappearing, {{"menu.spray_icon"}}, T::FLEA_SPRAY_TOOL},
      {"bottleItem", Kind::Disappearing, {{"menu.bottle_icon"}}, T::DISINFECTION_TOOL},
      {"plierItem", Kind::Disappearing, {{"menu.pliers_icon"}}, T::PLIER_TOOL},
      {"cageItem", Kind::Disappearing, {{"tools.cage_icon"}}, T::CAGE_TOOL},
      {"xrayItem", Kind::Disappearing, {{"menu.radiography_icon"}}, T::XRAY_TOOL},
      {"straightenerItem", Kind::Disappearing, {{"menu.straightener_icon"}}, T::STRAIGHTENER_TOOL},
      {"bandageItem",
       Kind::Sequencing,
       {{"menu.bandage_icon", "tools.dog_bandage_0", "tools.dog_bandage_1", "tools.dog_bandage_2"}},
       T::BANDAGE_TOOL},
      {"catBandageItem",
       Kind::Sequencing,
       {{"menu.bandage_icon", "tools.cat_bandage_0", "tools.cat_bandage_1", "tools.cat_bandage_2"}},
       T::BANDAGE_TOOL},
      {"horseBandageItem",
       Kind::Sequencing,
       {{"menu.bandage_icon", "tools.horse_bandage_0", "tools.horse_bandage_1",
         "tools.horse_bandage_2"}},
       T::BANDAGE_TOOL},
      {"chipBandageItem",
       Kind::MultipleSequencing,
       {{"menu.bandage_icon", "tools.chip_neck_bandage_icon"},
        {"menu.bandage_icon", "tools.chip_hand_bandage_0", "tools.chip_hand_bandage_1",
         "tools.chip_hand_bandage_2"},
        {"menu.bandage_icon", "tools.chip_leg_bandage_0", "tools.chip_leg_bandage_1",
         "tools.chip_leg_bandage_2"}},
       T::MULTIPLE_BANDAGE_TOOL},
      {"plastersItem", Kind::Disappearing, {{"menu.plaster_icon"}}, T::PLASTER_TOOL},
      {"polishItem", Kind::Disappearing, {{"menu.polish_icon"}}, T::POLISH_TOOL},
      {"shineItem", Kind::Disappearing, {{"menu.shine_spray_icon"}}, T::SHINE_SPRAY_TOOL},
      {"coolerItem", Kind::Disappearing, {{"tools.cooler_icon"}}, T::COOLER_TOOL},
      {"creamItem", Kind::Disappearing, {{"tools.cream_icon"}}, T::CREAM_TOOL},
      {"eyeDropsItem", Kind::Disappearing, {{"tools.eye_drops_icon"}}, T::EYE_DROPS_TOOL},
      {"eyeWipeItem", Kind::Disappearing, {{"tools.eye_wipe_icon"}}, T::EYE_WIPE_TOOL},
      {"poopBinItem", Kind::Disappearing, {{"tools.poop_bin_icon"}}, T::POOP_BIN_TOOL},
      {"pillItem", Kind::Disappearing, {{"tools.pill_icon"}}, T::PILL_TOOL},
      {"hammerItem", Kind::Disappearing, {{"tools.hammer_icon"}}, T::HAMMER_TOOL},
      {"blowerItem", Kind::Disappearing, {{"tools.blower_icon"}}, T::BLOWER_TOOL},
      {"aerosolItem", Kind::Disappearing, {{"tools.aerosol_icon"}}, T::AEROSOL_TOOL},
      {"dogAccesoriesItem", Kind::Collection, {{"menu.accesories_icon"}}, T::ACCESORIES_TOOL},
      {"dogClothesItem", Kind::Collection, {{"menu.clothes_icon"}}, T::CLOTHES_TOOL},
      {"catAccesoriesItem", Kind::Collection, {{"menu.cat_hats_icon"}}, T::ACCESORIES_TOOL},
      {"catClothesItem", Kind::Collection, {{"menu.cat_clothes_icon"}}, T::CLOTHES_TOOL},
      {"horseAccesoriesItem", Kind::Collection, {{"menu.horse_hair_icon"}}, T::ACCESORIES_TOOL},
      {"horseClothesItem", Kind::Collection, {{"menu.horse_clothes_icon"}}, T::CLOTHES_TOOL},
      {"chipAccesoriesItem", Kind::Collection, {{"menu.chipmunk_hair_icon"}}, T::ACCESORIES_TOOL},
      {"chipClothesItem", Kind::Collection, {{"menu.chipmunk_clothes_icon"}}, T::CLOTHES_TOOL},
      {"bearAccesoriesItem", Kind::Collection, {{"menu.bear_glasses_icon"}}, T::ACCESORIES_TOOL},
      {"bearClothesItem", Kind::Collection, {{"menu.bear_clothes_icon"}}, T::CLOTHES_TOOL},
      {"bunnyAccesoriesItem", Kind::Collection, {{"menu.bunny_glasses_icon"}}, T::ACCESORIES_TOOL},
      {"bunnyClothesItem", Kind::Collection, {{"menu.bunny_clothes_icon"}}, T::CLOTHES_TOOL},
  };
  return rows;
}

struct MenuRow {
  const char* id;
  // All ten must be filled. A slot left out of the braces would be a null pointer, and the
  // constructor turns each slot into a std::string to look it up, which null does not allow.
  std::array<const char*, 10> slots;
};

// Each pet's shelf, slot by slot: 0 to 4 down the left column, 5 to 9 down the right.
const MenuRow kMenus[] = {
    {MenuData::PUPPY_MENU,
     {"spongeItem", "showerItem", "towelItem", "thermoItem", "seringeItem", "sprayItem",
      "bottleItem", "bandageItem", "dogAccesoriesItem", "dogClothesItem"}},
    {MenuData::KITTY_MENU,
     {"spongeItem", "showerItem", "towelItem", "seringeItem", "plierItem", "xrayItem",
      "straightenerItem", "catBandageItem", "catAccesoriesItem", "catClothesItem"}},
    {MenuData::PONY_MENU,
     {"spongeItem", "showerItem", "towelItem", "xrayItem", "horseBandageItem", "plastersItem",
      "polishItem", "shineItem", "horseAccesoriesItem", "horseClothesItem"}},
    {MenuData::BUNNY_MENU,
     {"cageItem", "showerItem", "towelItem", "eyeWipeItem", "eyeDropsItem", "plierItem", "pillItem",
      "poopBinItem", "bunnyAccesoriesItem", "bunnyClothesItem"}},
    {MenuData::CHIPMUNK_MENU,
     {"spongeItem", "showerItem", "towelItem", "coolerItem", "creamItem", "xrayItem",
      "chipBandageItem", "polishItem", "chipAccesoriesItem", "chipClothesItem"}},
    {MenuData::BEAR_MENU,
     {"hammerItem", "showerItem", "blowerItem", "aerosolItem", "plierItem", "bottleItem",
      "plastersItem", "creamItem", "bearAccesoriesItem", "bearClothesItem"}},
};

// Keeps the order of the keys, which is the order the sequencing items receive. Each occurrence of
// a key is a request of its own, so "menu.bandage_icon" is asked for once per list.
std::vector<std::shared_ptr<rt::DisplayObject>> picturesOf(const Pictures& keys) {
  std::vector<std::shared_ptr<rt::DisplayObject>> pictures;
  for (const char* key : keys)
    pictures.push_back(AssetFactory::getAsset(key));
  return pictures;
}

// Turns a row into its item, fetching the pictures on the way, so the art must be available by the
// time the menus are built.
std::shared_ptr<BasicListItem> makeItem(const ItemRow& row) {
  switch (row.kind) {
    case Kind::Disappearing:
      // Only the first key of the first list is read; further keys in such a row would have no
      // effect.
      return rt::create<DisappearingItem>(AssetFactory::getAsset(row.pictures.front().front()));
    case Kind::Sequencing:
      return rt::create<SequencingItem>(picturesOf(row.pictures.front()));
    case Kind::MultipleSequencing: {
      // Each list stays separate: chipBandageItem hands over three lists, of two, four and four
      // pictures.
      std::vector<SequencingItem::Pictures> lists;
      for (const auto& list : row.pictures)
        lists.push_back(picturesOf(list));
      return rt::create<MultipleSequencingItem>(std::move(lists));
    }
    case Kind::Collection:
      return rt::create<CollectionItem>(AssetFactory::getAsset(row.pictures.front().front()));
  }
  // Reached only by a kind without a case above, so a new Kind needs a case here as well.
  throw std::logic_error("MenuData: unknown item kind");
}

}  // namespace

MenuData::MenuData(rt::SingletonKey) {
  // Needed only during construction. It pairs each item with its tool key so that the menu loop
  // can reach both by slot name.
  std::map<std::string, std::pair<std::shared_ptr<BasicListItem>, std::string>> items;
  for (const auto& row : itemRows())
    items[row.name] = {makeItem(row), row.tool};
  for (const auto& menu : kMenus) {
    auto list = rt::create<MenuList>(menu.id);
    menuDict[menu.id] = list;
    for (const char* name : menu.slots) {
      // at throws std::out_of_range for a slot name without an item row, so a misspelt slot stops
      // the build instead of leaving a gap.
      const auto& [item, tool] = items.at(name);
      // Runs once per menu the item stands in, six times for showerItem, but with the same tool
      // key each time, so the repeats agree.
      item->setId(tool);
      item->enable();
      list->addItem(item);
    }
  }
}

std::shared_ptr<MenuData> MenuData::getInstance() {
  return rt::Singleton<MenuData>::instance();
}

// Uses find, which leaves the dictionary as it is for an unknown id; the caller then gets null and
// has to check for it.
std::shared_ptr<MenuList> MenuData::getMenuList(const std::string& id) const {
  const auto found = menuDict.find(id);
  return found == menuDict.end() ? nullptr : found->second;
}
