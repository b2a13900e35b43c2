#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "CareLevelPlay.h"
#include "ProgramReplay.h"
#include "data/AppData.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "minigames/TouchPlayers.h"
#include "runtime/host/StageHost.h"

namespace {

constexpr const char* WIN_PANEL = "panel.win_panel_view";
constexpr const char* NEXT_PICTURE = "ui.next_button_view";

// The minigames in map order.
constexpr touch::Game MINIGAMES[] = {touch::Game::Puppy, touch::Game::Kitty, touch::Game::Pony,
                                     touch::Game::Bunny, touch::Game::Chipmunk};

// The screen as the script sees it: every look is the script's `tree`, every touch and wait a
// script line.
class ScriptScreen : public touch::Screen {
 public:
  explicit ScriptScreen(CarePlay& play) : play_(play) {}
  Tree look() override { return touch::shownTree(*play_.harness().host().stage()); }
  void frames(long count) override {
    play_.wait(static_cast<double>(count) * rt::StageHost::kFrameSeconds);
  }
  void press(rt::Point at) override { play_.press(at); }
  void move(rt::Point to) override { play_.move(to); }
  void release(rt::Point at) override { play_.release(at); }
  rt::Point size() const override {
    return {static_cast<double>(play_.start().width), static_cast<double>(play_.start().height)};
  }

 private:
  CarePlay& play_;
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

// The minigame's button on the map, the flight, the touch player until the win (a lost run is
// replayed, as a child would), then next back to the map; the first step that did not happen, or
// an empty text.
std::string playMinigame(CarePlay& play, CareVisit& visit, int level) {
  if (!visit.tapMapButton(mapPicture(level))) return "its map button is not there";
  ScriptScreen screen(play);
  const auto result = touch::playToWin(screen, MINIGAMES[level / 2], static_cast<unsigned>(level));
  if (result.wonOnRun == 0) return "not won in three runs: " + result.note;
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

// The program itself, headless on the same screen, replaying the script from the record the play
// started from; the folder keeps the record and the tree the script ends with.
class ScriptReplay {
 public:
  ScriptReplay(const CarePlay& play, const std::string& name)
      : dir_(fs::temp_directory_path() /
             ("mossmend-whole-game-" + name + "-" + std::to_string(getpid()))),
        size_(std::to_string(play.start().width) + "x" + std::to_string(play.start().height)),
        seed_(play.start().seed) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "script.txt") << play.scriptText("end.txt");
    fs::copy(play.startRecord(), dir_ / "data", fs::copy_options::recursive);
  }
  ~ScriptReplay() { fs::remove_all(dir_); }
  ScriptReplay(const ScriptReplay&) = delete;
  ScriptReplay& operator=(const ScriptReplay&) = delete;

  // False when the program failed.
  bool run() {
    const std::string command =
        "cd '" + dir_.string() + "' && '" + MOSSMEND_APP + "' --headless --size " + size_ +
        " --seed " + std::to_string(seed_) +
        " --data-dir data --script script.txt >out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::ifstream end(dir_ / "end.txt");
    std::stringstream text;
    text << end.rdbuf();
    tree_ = text.str();
    return true;
  }
  const std::string& treeText() const { return tree_; }
  fs::path dataFolder() const { return dir_ / "data"; }

 private:
  fs::path dir_;
  std::string size_;
  unsigned seed_;
  std::string tree_;
};

// Every level completed and every pet's outfit saved, in the record as AppData reads it.
void expectRecordFull(int levels) {
  const auto app = AppData::getInstance();
  for (int level = 0; level < levels; ++level)
    EXPECT_TRUE(app->getLevelsCompletion().size() > static_cast<std::size_t>(level) &&
                app->getLevelsCompletion()[static_cast<std::size_t>(level)])
        << level;
  for (std::size_t careID = 0; careID < petTreatments().size(); ++careID) {
    ASSERT_GT(app->getCharacterAccesory().size(), careID);
    ASSERT_GT(app->getCharacterClothing().size(), careID);
    EXPECT_EQ(app->getCharacterAccesory()[careID], ACCESSORY_SAVED) << careID;
    EXPECT_EQ(app->getCharacterClothing()[careID], CLOTHES_SAVED) << careID;
  }
}

// Every picture of the gallery open, each pet in the outfit saved for it.
void expectGalleryFull(const Tree& pictures) {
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

// The game's very first start on a screen, then every level in map order as a child plays it,
// by pointer events only: the care levels by their scripts, the minigames by the touch players;
// the coming-soon button at the end takes no press. The record then holds every completion and
// every outfit, and the gallery shows every picture open, each pet in the outfit saved for it.
// The whole play is one script, which the program replays to the same record and gallery.
TEST_P(WholeGame, FromAFirstStartEveryLevelInMapOrderThenTheGalleryFull) {
  const int levels = static_cast<int>(LevelSelectMap::buttonTable().size()) - 1;
  std::string harnessTree;
  std::optional<ScriptReplay> replay;
  {
    CarePlay play({.firstStart = true, .width = GetParam().width, .height = GetParam().height});
    CareVisit map(play, "");
    ASSERT_TRUE(map.toTheMap());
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
    expectRecordFull(levels);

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
    expectGalleryFull(map.look());
    harnessTree = treeNow(play);
    replay.emplace(play,
                   std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
  }
  ASSERT_TRUE(replay->run());
  EXPECT_EQ(replay->treeText(), harnessTree) << "the program ends on the same gallery";
  rt::resetAll();
  AppData::setDataFolder(replay->dataFolder());
  expectRecordFull(levels);
  rt::resetAll();
}

INSTANTIATE_TEST_SUITE_P(Shapes, WholeGame,
                         ::testing::Values(Shape{1024, 768}, Shape{2400, 1080}, Shape{800, 480}),
                         [](const ::testing::TestParamInfo<Shape>& param) {
                           return "s" + std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
