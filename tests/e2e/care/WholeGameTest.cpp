#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "CareLevelPlay.h"
#include "data/AppData.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "minigames/MinigameBots.h"

namespace {

constexpr const char* WIN_PANEL = "panel.win_panel_view";
constexpr const char* NEXT_PICTURE = "ui.next_button_view";
constexpr const char* REPLAY_PICTURE = "ui.replay_button_view";
constexpr double MINIGAME_TIME = 240;

// The minigames in map order, each with its player.
const std::function<void(GameHarness&)> MINIGAME_PLAYERS[] = {
    [](GameHarness& h) { minigameBots::puppy(h, MINIGAME_TIME); },
    [](GameHarness& h) { minigameBots::kitty(h, MINIGAME_TIME, false); },
    [](GameHarness& h) { minigameBots::pony(h, MINIGAME_TIME); },
    [](GameHarness& h) { minigameBots::bunny(h, MINIGAME_TIME); },
    [](GameHarness& h) { minigameBots::chipmunk(h, MINIGAME_TIME); },
};

std::string mapPicture(int level) {
  return LevelSelectMap::buttonTable()[static_cast<std::size_t>(level)].artKey;
}

// The one outfit item a gallery picture shows in its outfit clip; -1 for none or several.
int wornItem(const Tree& tree, std::size_t picture, const std::string& outfit) {
  const auto clip = tree.below(picture, [&](const TreeNode& n) { return n.name == outfit; });
  if (!clip) return -1;
  int worn = -1, shown = 0;
  for (const auto child : tree.at(*clip).children) {
    const auto& n = tree.at(child);
    if (n.name.rfind("item_", 0) != 0 || !n.shown || n.alpha <= 0) continue;
    worn = std::stoi(n.name.substr(5));
    ++shown;
  }
  return shown == 1 ? worn : -1;
}

bool onTheMap(const Tree& tree) {
  return tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap" && n.shown; })
      .has_value();
}

// The minigame's button on the map, the flight, the player until the win, then next back to the
// map; the first step that did not happen, or an empty text.
std::string playMinigame(CarePlay& play, CareVisit& visit, int level) {
  if (!visit.tapMapButton(mapPicture(level))) return "its map button is not there";
  auto& h = play.harness();
  // A lost run is replayed, as a child would.
  for (int run = 0; run < 3 && !visit.look().shows(WIN_PANEL); ++run) {
    if (run > 0) {
      play.wait(2);
      const auto tree = visit.look();
      const auto replay =
          tree.find([](const TreeNode& n) { return n.key == REPLAY_PICTURE && n.shown; });
      if (!replay) return "the loss offers no replay";
      play.tapAt(tree.at(*replay));
      play.wait(1);
    }
    for (int second = 0; second < 30 && !minigameBots::ended(h); ++second) {
      MINIGAME_PLAYERS[level / 2](h);
      if (!minigameBots::ended(h)) play.wait(1);
    }
  }
  if (!visit.look().shows(WIN_PANEL)) return "not won in three runs";
  play.wait(2);
  const auto tree = visit.look();
  const auto next = tree.find([](const TreeNode& n) { return n.key == NEXT_PICTURE && n.shown; });
  if (!next) return "the win offers no next";
  play.tapAt(tree.at(*next));
  play.wait(3);
  return onTheMap(visit.look()) ? "" : "next did not lead to the map";
}

struct Shape {
  int width, height;
  friend void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

class WholeGame : public ::testing::TestWithParam<Shape> {};

// The game's very first start on a screen, then every level in map order as a child plays it: the
// care levels by their scripts, the minigames by their players; the coming-soon button at the end
// takes no press. The record then holds every completion and every outfit, and the gallery shows
// every picture open, each pet in the outfit saved for it.
TEST_P(WholeGame, FromAFirstStartEveryLevelInMapOrderThenTheGalleryFull) {
  CarePlay play({.firstStart = true, .width = GetParam().width, .height = GetParam().height});
  CareVisit map(play, "");
  ASSERT_TRUE(map.toTheMap());
  const int levels = static_cast<int>(LevelSelectMap::buttonTable().size()) - 1;
  for (int level = 0; level < levels; ++level) {
    if (level % 2 == 0) {
      const auto& pet = petTreatments()[static_cast<std::size_t>(level / 2)];
      CareVisit visit(play, pet.pet);
      const auto result = playCareLevelFromMap(visit, pet);
      ASSERT_EQ(result.fault, "") << pet.pet;
      ASSERT_TRUE(result.completed) << pet.pet;
    } else {
      ASSERT_EQ(playMinigame(play, map, level), "") << mapPicture(level);
    }
    const auto& done = AppData::getInstance()->getLevelsCompletion();
    ASSERT_TRUE(done.size() > static_cast<std::size_t>(level) && done[level]) << level;
  }

  ASSERT_TRUE(map.tapMapButton(mapPicture(levels)));
  play.wait(3);
  EXPECT_TRUE(onTheMap(map.look())) << "coming soon takes no press";

  const auto app = AppData::getInstance();
  for (int level = 0; level < levels; ++level)
    EXPECT_TRUE(app->getLevelsCompletion()[static_cast<std::size_t>(level)]) << level;
  for (std::size_t careID = 0; careID < petTreatments().size(); ++careID) {
    EXPECT_EQ(app->getCharacterAccesory()[careID], ACCESSORY_SAVED) << careID;
    EXPECT_EQ(app->getCharacterClothing()[careID], CLOTHES_SAVED) << careID;
  }

  // Back to the cover, then the gallery.
  const auto tree = map.look();
  const auto back = tree.find([](const TreeNode& n) { return n.key == NEXT_PICTURE && n.shown; });
  ASSERT_TRUE(back);
  play.tapAt(tree.at(*back));
  play.wait(3);
  const auto cover = map.look();
  const auto gallery =
      cover.find([](const TreeNode& n) { return n.className == "GalleryBtn" && n.shown; });
  ASSERT_TRUE(gallery);
  play.tapAt(cover.at(*gallery));
  play.wait(3);
  const auto pictures = map.look();
  int pets = 0, games = 0;
  for (std::size_t i = 0; i < pictures.nodes().size(); ++i) {
    const auto& item = pictures.at(i);
    if (item.className != "GalleryPetItem" && item.className != "GalleryItem") continue;
    const bool pet = item.className == "GalleryPetItem";
    (pet ? pets : games) += 1;
    const auto unlocked = pictures.below(i, [](const TreeNode& n) { return n.name == "unlocked"; });
    ASSERT_TRUE(unlocked);
    EXPECT_TRUE(pictures.at(*unlocked).shown) << "picture " << pets + games << " is open";
    if (!pet) continue;
    EXPECT_EQ(wornItem(pictures, *unlocked, "clothes"), CLOTHES_SAVED) << "pet " << pets;
    const auto accessory = pictures.below(
        *unlocked, [](const TreeNode& n) { return n.name == "ties" || n.name == "hair"; });
    ASSERT_TRUE(accessory);
    EXPECT_EQ(wornItem(pictures, *unlocked, pictures.at(*accessory).name), ACCESSORY_SAVED)
        << "pet " << pets;
  }
  EXPECT_EQ(pets, 6);
  EXPECT_EQ(games, 5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WholeGame,
                         ::testing::Values(Shape{1024, 768}, Shape{2400, 1080}, Shape{800, 480}),
                         [](const ::testing::TestParamInfo<Shape>& param) {
                           return "s" + std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
