/*
 * Checks the table that maps asset keys to art classes: its size, the form and order of its keys,
 * and the lookup by key. The tests read the rows through entries() and single answers through
 * artClassOf(), which gives no value for an unknown key. Adding or moving a row means updating the
 * counts here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "data/Blueprint_SD.h"
#include "runtime/device/Resets.h"

namespace {

class Blueprint_SDTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::resetAll(); }
};

// The part of a key that names its group: "fx.snowflake" gives "fx.", and a key without a dot is
// cut after its last underscore, as in "plaster_view_". With neither, npos + 1 wraps to 0 and the
// result is empty.
std::string familyOf(const std::string& key) {
  const auto dot = key.find('.');
  return dot == std::string::npos ? key.substr(0, key.find_last_of('_') + 1)
                                  : key.substr(0, dot + 1);
}

TEST_F(Blueprint_SDTest, HoldsEveryKeyOnceWithOneArtClassEach) {
  const auto& entries = Blueprint_SD::getInstance()->entries();
  EXPECT_EQ(entries.size(), 250u);
  std::set<std::string> keys, classes;
  for (const auto& e : entries) {
    EXPECT_TRUE(keys.insert(e.key).second) << "key twice: " << e.key;
    EXPECT_TRUE(classes.insert(e.artClass).second) << "class twice: " << e.artClass;
  }
}

TEST_F(Blueprint_SDTest, KeysAreLowerCaseWithOneDotOutsideThePlasters) {
  for (const auto& e : Blueprint_SD::getInstance()->entries()) {
    for (char c : e.key)
      EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(c) || c == '_' ||
                  c == '.')
          << e.key;
    const auto dots = std::count(e.key.begin(), e.key.end(), '.');
    EXPECT_EQ(dots, e.key.starts_with("plaster_view_") ? 0 : 1) << e.key;
  }
}

TEST_F(Blueprint_SDTest, FamiliesHoldTheirCountsInRegistryOrder) {
  const std::vector<std::pair<std::string, int>> expected = {
      {"ui.", 27},        {"lamp.", 1},          {"map.", 2},
      {"panel.", 3},      {"pointer.", 1},       {"character.", 6},
      {"menu.", 31},      {"tools.", 69},        {"plaster_view_", 8},
      {"puppygame.", 13}, {"kittygame.", 12},    {"ponygame.", 11},
      {"bunnygame.", 5},  {"chipmunkgame.", 16}, {"minigameui.", 1},
      {"comic.", 21},     {"gallery.", 12},      {"fx.", 11}};
  // Counts neighbouring rows of the same family. A family split by another one would appear twice
  // here and fail the comparison, so this checks the order as well as the counts, which add up to
  // 250.
  std::vector<std::pair<std::string, int>> runs;
  for (const auto& e : Blueprint_SD::getInstance()->entries()) {
    const auto family = familyOf(e.key);
    if (runs.empty() || runs.back().first != family) runs.push_back({family, 0});
    ++runs.back().second;
  }
  EXPECT_EQ(runs, expected);
}

TEST_F(Blueprint_SDTest, TellingRowsNameTheirClassAndTheRestAreTheirOwn) {
  const auto registry = Blueprint_SD::getInstance();
  const std::map<std::string, std::string> telling = {
      {"ui.replay_button_view", "PlayAgainGraphics"},
      {"ui.for_parents_button_view", "ParentsGraphics"},
      {"character.rabbit_character_view", "BunnyCharacter"},
      {"fx.yellow_star", "YellowStarParticle"},
  };
  for (const auto& [key, artClass] : telling)
    EXPECT_EQ(registry->artClassOf(key), artClass) << key;
  EXPECT_EQ(registry->artClassOf("fx.snowflake"), "fx.snowflake");
  // The odd spelling is part of the key, and the last test expects the usual spelling to be
  // unknown.
  EXPECT_EQ(registry->artClassOf("tools.horse_magnifiy_view"), "tools.horse_magnifiy_view");

  int named = 0;
  // Each comparison adds 0 or 1, so 16 rows name another class and the other 234 use their key.
  for (const auto& e : registry->entries())
    named += e.artClass != e.key;
  EXPECT_EQ(named, 16);
}

TEST_F(Blueprint_SDTest, UnknownKeysHaveNoClass) {
  const auto registry = Blueprint_SD::getInstance();
  // Near misses must not match: a bare family prefix, another spelling, upper case, and a class
  // name used as a key.
  for (const char* key :
       {"", "ui.", "tools.horse_magnify_view", "UI.TITLE_VIEW", "PlayAgainGraphics"})
    EXPECT_EQ(registry->artClassOf(key), std::nullopt) << key;
}

}  // namespace
