/*
 * Builds the table of care levels in one go and finds a row in it by id. Each row ties a level to
 * its pet's art key, menu id, comic pages, quest and tool pairs, and position. The horizontal
 * position is worked out while the table is built, so the visible width must be settled before the
 * first request for the instance.
 */
#include "data/LevelData.h"

#include "data/AppData.h"
#include "data/QuestEnum.h"

namespace {

// The pet is centred in a box of boxWidth within the visible width, then shifted right by shift.
int petX(double boxWidth, double shift) {
  // With a visible width of 1024, the puppy's petX(564, 20) gives (1024 - 564) / 2 + 20 = 250. The
  // cast drops any fraction: a width of 1025 gives 250.5 and still ends at 250.
  return static_cast<int>((AppData::NEW_WIDTH - boxWidth) / 2 + shift);
}

using Q = QuestEnum;

}  // namespace

LevelData::LevelData(rt::SingletonKey) {
  rows_ = {
      {"level.puppy_care",
       "character.dog_character_view",
       "PuppyCharacter",
       "menu.puppy_menu",
       {"comic.puppy_comic_0", "comic.puppy_comic_1", "comic.puppy_comic_2"},
       {{Q::QUEST_DISINFECTION, "tools.bandage_tool"}},
       petX(564, 20),
       120},
      {"level.kitty_care",
       "character.cat_character_view",
       "KittyCharacter",
       "menu.kitty_menu",
       {"comic.cat_comic_0", "comic.cat_comic_1", "comic.cat_comic_2"},
       {{Q::QUEST_XRAY, "tools.bandage_tool"}},
       petX(478, 75),
       160},
      {"level.horsey_care",
       "character.horse_character_view",
       "PonyCharacter",
       "menu.pony_menu",
       {"comic.pony_comic_0", "comic.pony_comic_1", "comic.pony_comic_2"},
       {{Q::QUEST_XRAY, "tools.bandage_tool"}, {Q::QUEST_DIRT, "tools.polish_tool"}},
       petX(558, 0),
       140},
      {"level.bunny_care",
       "character.rabbit_character_view",
       "BunnyCharacter",
       "menu.bunny_menu",
       {"comic.bunny_comic_0", "comic.bunny_comic_1", "comic.bunny_comic_2"},
       {{Q::QUEST_CAGE, "tool.pill_tool"},
        {Q::QUEST_DIRT, "tool.pill_tool"},
        {Q::QUEST_WET, "tool.pill_tool"},
        {Q::QUEST_EYE_WIPE, "tool.pill_tool"},
        {Q::QUEST_EYE_DROPS, "tool.pill_tool"},
        {Q::QUEST_THISTLES, "tool.pill_tool"}},
       petX(488, 0),
       140},
      {"level.chipmunk_care",
       "character.chipmunk_character_view",
       "ChipmunkCharacter",
       "menu.chipmunk_menu",
       {"comic.chip_comic_0", "comic.chip_comic_1", "comic.chip_comic_2"},
       {{Q::QUEST_XRAY, "tools.multiple_bandage_tool"},
        {Q::QUEST_CREAM, "tools.multiple_bandage_tool"},
        {Q::QUEST_DIRT, "tools.polish_tool"}},
       petX(338, 0),
       147},
      {"level.bear_care",
       "character.bear_character_view",
       "BearCharacter",
       "menu.bear_menu",
       {"comic.bear_comic_0", "comic.bear_comic_1", "comic.bear_comic_2"},
       {{Q::QUEST_ICEBERG, "tools.plier_tool"},
        {Q::QUEST_THISTLES, "tools.cream_tool"},
        {Q::QUEST_DISINFECTION, "tools.plaster_tool"}},
       petX(538, 0),
       147},
  };
}

std::shared_ptr<LevelData> LevelData::getInstance() {
  return rt::Singleton<LevelData>::instance();
}

// Scans every row without stopping early, so the last of two rows with one id would win. The
// pointer leads into rows_: the caller does not own it, and it holds only while this LevelData
// lives.
const CareLevelVO* LevelData::getCareLevelVO(const std::string& id) const {
  const CareLevelVO* match = nullptr;
  for (const auto& row : rows_)
    if (row.id() == id) match = &row;
  return match;
}
