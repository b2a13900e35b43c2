/*
 * Checks the table of care levels: where each pet stands, which ids have a row, and that the art,
 * quests and tools named in the rows exist. The rows take their positions from the screen size
 * known when the table is first asked for, so each test measures a screen before it touches the
 * table.
 */
#include <gtest/gtest.h>

#include "EveryQuest.h"
#include "GameTest.h"

#include <set>

#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/LevelData.h"
#include "data/QuestEnum.h"
#include "data/ToolsManager.h"
#include "runtime/device/Resets.h"

namespace {

class LevelDataTest : public GameTest {
 protected:
};

const char* const kCareIds[] = {"level.puppy_care", "level.kitty_care",    "level.horsey_care",
                                "level.bunny_care", "level.chipmunk_care", "level.bear_care"};

TEST_F(LevelDataTest, PetsStandWhereTheVisibleWidthPutsThem) {
  struct Case {
    double width, height;
    std::vector<int> xs;
  };
  // The positions shift by half the difference between the visible width and 1024. At 1280 by 1024
  // that width is 768 * 1280 / 1024 = 960, so 250 becomes 218. At 1920 by 1080 it is 1365.33, so
  // 250 becomes 420.67, cut to 420.
  const Case cases[] = {
      {1280, 1024, {218, 316, 201, 236, 311, 211}},  // 5:4, 960 wide
      {1024, 768, {250, 348, 233, 268, 343, 243}},
      {1920, 1080, {420, 518, 403, 438, 513, 413}},  // 16:9, fractions cut
  };
  for (const auto& c : cases) {
    // Without the reset the rows built for the previous case would be returned again.
    restart();
    AppData::getInstance()->measureScreen(c.width, c.height);
    std::vector<int> xs;
    for (const auto& row : LevelData::getInstance()->rows())
      xs.push_back(row.characterXPos());
    EXPECT_EQ(xs, c.xs) << c.width << "x" << c.height;
  }
}

TEST_F(LevelDataTest, RowsAreFixedOnceBuilt) {
  AppData::getInstance()->measureScreen(1024, 768);
  const auto data = LevelData::getInstance();
  AppData::getInstance()->measureScreen(1920, 1080);
  // The value 250 belongs to the first screen; rows computed anew for 1920 by 1080 would give 420.
  EXPECT_EQ(LevelData::getInstance()->getCareLevelVO("level.puppy_care")->characterXPos(), 250);
}

TEST_F(LevelDataTest, OnlyCareIdsHaveRows) {
  AppData::getInstance()->measureScreen(1024, 768);
  const auto data = LevelData::getInstance();
  for (const char* id : kCareIds) {
    const auto* row = data->getCareLevelVO(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->id(), id);
  }
  for (const char* id : {"level.puppy_minigame", "levelsEnum.no_level", "", "level.pony_care"})
    EXPECT_EQ(data->getCareLevelVO(id), nullptr) << id;
}

TEST_F(LevelDataTest, RowsNameRegisteredArtAndKnownQuests) {
  AppData::getInstance()->measureScreen(1024, 768);
  const auto registry = Blueprint_SD::getInstance();
  std::set<std::string> quests(everyQuest().begin(), everyQuest().end());
  quests.insert(QuestEnum::QUEST_NONE);
  // The set drops duplicates, so a quest listed twice in everyQuest would make this fall short of
  // 24 + 1.
  EXPECT_EQ(quests.size(), 25u);
  const auto toolKeys = ToolsManager::keys();
  const std::set<std::string> tools(toolKeys.begin(), toolKeys.end());
  std::set<std::string> menus;
  for (const auto& row : LevelData::getInstance()->rows()) {
    EXPECT_TRUE(registry->artClassOf(row.character())) << row.character();
    ASSERT_EQ(row.comicsVect().size(), 3u) << row.id();
    for (const auto& comic : row.comicsVect())
      EXPECT_TRUE(registry->artClassOf(comic)) << comic;
    for (const auto& [quest, tool] : row.restrictions()) {
      EXPECT_TRUE(quests.contains(quest)) << quest;
      EXPECT_TRUE(tools.contains(tool)) << tool;
    }
    // The insert fails on a repeated value, so no two rows may share a menu id.
    EXPECT_TRUE(menus.insert(row.menuID()).second) << row.menuID();
  }
  EXPECT_EQ(LevelData::getInstance()->getCareLevelVO("level.bunny_care")->restrictions().size(),
            6u);
}

}  // namespace
