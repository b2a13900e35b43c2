#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "components/ScrollableLevelSelect.h"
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

// The splash, the cover, the map and the gallery on every screen shape the game meets, from the
// 4:3 tablet to the 20:9 phone; each shot is also written out for a look.
TEST(FullScreenBackgrounds, EveryScreenIsCoveredToBothSidesOnEveryShape) {
  struct Case {
    int width, height;
  };
  const Case shapes[] = {{1024, 768}, {1920, 1080}, {2732, 2048}, {2400, 1080}, {800, 480}};
  const auto folder = std::filesystem::path(::testing::TempDir()) / "screens";
  std::filesystem::create_directories(folder);
  for (const Case c : shapes) {
    GameHarness h({.width = c.width, .height = c.height, .dpi = 132, .dataFolder = {}});
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const auto look = [&](const std::string& screen) {
      const auto shot = rt::renderToImage(h.stage(), c.width, c.height, 0);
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

}  // namespace
