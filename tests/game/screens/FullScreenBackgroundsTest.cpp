#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTest.h"
#include "components/ScrollableLevelSelect.h"
#include "components/mapcomps/MovingHelicopter.h"
#include "levels/LevelManager.h"
#include "levels/LevelsEnum.h"
#include "levels/levelselect/LevelSelectButton.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "runtime/image/Png.h"
#include "runtime/render/RenderToImage.h"

namespace {

// Pixels the drawing leaves clear show as white on a device: a band at a side of the screen.
std::vector<std::string> bandsAtTheSides(const rt::Image& shot) {
  std::vector<std::string> bands;
  const auto clearAnywhere = [&](int x) {
    for (int y = 0; y < shot.height; ++y)
      if ((shot.at(x, y) >> 24) != 0xFF) return true;
    return false;
  };
  if (clearAnywhere(0)) bands.push_back("left");
  if (clearAnywhere(shot.width - 1)) bands.push_back("right");
  return bands;
}

struct Shape {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
// From the 4:3 tablet to the 20:9 phone, and the upright tablet and square screen, which show a
// 4:3 stage between two bands.
constexpr Shape kShapes[] = {{1024, 768}, {2732, 2048}, {1920, 1080}, {2400, 1080},
                             {800, 480},  {768, 1024},  {1000, 1000}};

GameHarness::Options on(const Shape& shape) {
  return {.width = shape.width, .height = shape.height, .dpi = 132, .dataFolder = {}};
}

// Where two things on the screen overlap, in stage pixels; none when they stand apart.
std::string clash(const std::string& a, const rt::Rect& ra, const std::string& b,
                  const rt::Rect& rb) {
  return ra.intersects(rb) ? a + " on " + b : std::string();
}

// The splash, the cover, the map and the gallery on every screen shape the game meets, from the
// 4:3 tablet to the 20:9 phone; each shot is also written out for a look.
TEST(FullScreenBackgrounds, EveryScreenIsCoveredToBothSidesOnEveryShape) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "screens";
  std::filesystem::create_directories(folder);
  for (const Shape& c : kShapes) {
    GameHarness h(on(c));
    const std::string size = c.name();
    const auto look = [&](const std::string& screen) {
      const auto shot =
          rt::renderToImage(h.stage(), h.stage().stageWidth(), h.stage().stageHeight(), 0);
      std::string error;
      EXPECT_TRUE(rt::writePng(*shot, (folder / (screen + "_" + size + ".png")).string(), &error))
          << error;
      EXPECT_EQ(bandsAtTheSides(*shot), std::vector<std::string>{}) << screen << " on " << size;
    };
    h.start();
    h.wait(1);
    look("splash");
    h.wait(MobileSplashScreen::DURATION_SECONDS);
    look("cover");
    h.game()->changeState(MossmendGame::LEVEL_SELECT_STATE);
    h.frames(1);
    look("map_right_end");
    h.wait(ScrollableLevelSelect::SHOWCASE_DELAY + ScrollableLevelSelect::SHOWCASE_TIME + 1);
    look("map");
    h.game()->changeState(MossmendGame::GALLERY_STATE);
    h.wait(1);
    look("gallery");
  }
}

// The cover's scenery stands clear of the title, the play and gallery buttons and the corner
// buttons, and is either wholly on the screen or wholly off it.
TEST(FullScreenBackgrounds, TheCoverSceneryStandsClearOfTheTitleAndTheButtons) {
  const char* scenery[] = {"sun",        "clinic",  "tree_left", "tree_middle",
                           "tree_right", "cloud_0", "cloud_1",   "cloud_2"};
  const char* buttons[] = {GenericUI::PLAY_BUTTON,     GenericUI::GALLERY_BUTTON,
                           GenericUI::CREDITS_BUTTON,  GenericUI::FOR_PARENTS_BUTTON,
                           GenericUI::SETTINGS_BUTTON, GenericUI::THUMBS_BUTTON};
  for (const Shape& c : kShapes) {
    GameHarness h(on(c));
    h.startToCover();
    const int width = h.stage().stageWidth();
    const rt::Rect screen{0, 0, static_cast<double>(width),
                          static_cast<double>(h.stage().stageHeight())};
    const auto background =
        std::dynamic_pointer_cast<rt::Container>(h.findByArtKey("CoverBackground"));
    ASSERT_NE(background, nullptr);
    std::vector<std::pair<std::string, rt::Rect>> fronts = {
        {"title", h.findByArtKey("ui.title_view")->getBounds(nullptr)}};
    for (const char* key : buttons)
      fronts.emplace_back(key, GenericUI::getInstance()->getButton(key)->getBounds(nullptr));
    for (const char* name : scenery) {
      const auto piece = background->getChildByName(name);
      ASSERT_NE(piece, nullptr) << name;
      const auto b = piece->getBounds(nullptr);
      const bool whollyOn = b.x >= 0 && b.right() <= width;
      EXPECT_TRUE(whollyOn || !b.intersects(screen)) << name << " cut by an edge on " << c.name();
      for (const auto& [what, r] : fronts)
        EXPECT_EQ(clash(name, b, what, r), "") << c.name();
    }
  }
}

// On the map at rest, where the first visit's pan ends, the back, gallery, thumbnail and settings
// buttons cover neither the parked helicopter nor a level button, reachable or not. (While the map
// pans or is dragged, level buttons pass under them.)
TEST(FullScreenBackgrounds, TheMapsButtonsCoverNoLevelAndNotTheHelicopter) {
  const char* corners[] = {GenericUI::NEXT_BUTTON, GenericUI::GALLERY_BUTTON,
                           GenericUI::THUMBS_BUTTON, GenericUI::SETTINGS_BUTTON};
  for (const Shape& c : kShapes) {
    GameHarness h(on(c));
    h.startToCover();
    h.game()->changeState(MossmendGame::LEVEL_SELECT_STATE);
    h.wait(ScrollableLevelSelect::SHOWCASE_DELAY + ScrollableLevelSelect::SHOWCASE_TIME + 1);
    std::vector<std::pair<std::string, rt::Rect>> below = {
        {"helicopter", h.game()->getHelicopter()->getBounds(nullptr)}};
    for (const auto& level : h.game()->levelSelector->buttons()) {
      // As large as it grows once reachable.
      const double scale = level->scaleX();
      level->setScale(1);
      below.emplace_back(level->levelID(), level->getBounds(nullptr));
      level->setScale(scale);
    }
    for (const char* key : corners) {
      const auto r = GenericUI::getInstance()->getButton(key)->getBounds(nullptr);
      for (const auto& [what, b] : below)
        EXPECT_EQ(clash(key, r, what, b), "") << c.name();
    }
  }
}

// An upright or square screen shows the stage between two bands that carry on its top and bottom
// rows, so those rows must be the screen's background (sky, floor, grass), not an outline drawn
// along the stage's edge, which the bands would stretch into a dark strip.
TEST(FullScreenBackgrounds, TheEdgeRowsThatFillTheBandsAreBackgroundNotOutline) {
  // The share of a row drawn in the outline's brown: an outline along the edge fills the row.
  const auto outlineShare = [](const rt::Image& shot, int y) {
    int ink = 0;
    for (int x = 0; x < shot.width; ++x) {
      const std::uint32_t p = shot.at(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (std::abs(r - 0x4a) < 40 && std::abs(g - 0x34) < 40 && std::abs(b - 0x28) < 40) ++ink;
    }
    return static_cast<double>(ink) / shot.width;
  };
  const char* levels[] = {
      LevelsEnum::PUPPY_CARE_LEVEL, LevelsEnum::KITTY_CARE_LEVEL,    LevelsEnum::HORSEY_CARE_LEVEL,
      LevelsEnum::BUNNY_CARE_LEVEL, LevelsEnum::CHIPMUNK_CARE_LEVEL, LevelsEnum::BEAR_CARE_LEVEL,
      LevelsEnum::PUPPY_MINIGAME,   LevelsEnum::KITTY_MINIGAME,      LevelsEnum::HORSEY_MINIGAME,
      LevelsEnum::BUNNY_MINIGAME,   LevelsEnum::CHIPMUNK_MINIGAME};
  for (const Shape& c : {Shape{768, 1024}, Shape{1000, 1000}}) {
    GameHarness h(on(c));
    const auto look = [&](const std::string& screen) {
      const auto shot =
          rt::renderToImage(h.stage(), h.stage().stageWidth(), h.stage().stageHeight(), 0);
      EXPECT_LT(outlineShare(*shot, 0), 0.5) << screen << " top on " << c.name();
      EXPECT_LT(outlineShare(*shot, shot->height - 1), 0.5) << screen << " bottom on " << c.name();
    };
    h.startToCover();
    look("cover");
    h.game()->changeState(MossmendGame::LEVEL_SELECT_STATE);
    h.wait(ScrollableLevelSelect::SHOWCASE_DELAY + ScrollableLevelSelect::SHOWCASE_TIME + 1);
    look("map");
    h.game()->changeState(MossmendGame::GALLERY_STATE);
    h.wait(1);
    look("gallery");
    for (const char* level : levels) {
      h.game()->setLevel(level);
      h.game()->changeState(MossmendGame::PLAY_STATE);
      h.wait(1);
      look(level);
      if (std::string(level).ends_with("_care")) {
        LevelManager::getInstance()->currentLevel()->goToNextState();
        h.wait(1);
        look(std::string(level) + " room");
      }
    }
  }
}

}  // namespace
