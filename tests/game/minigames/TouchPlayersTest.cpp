/*
 * Plays five minigames from the map to a win, on every pairing of game and screen size. The test
 * parameter is a pair of indices, first into MINIGAMES and then into SHAPES, which the test body
 * and the name function both read. Each seed gets a fresh FromTheMap, whose harness a
 * HarnessScreen drives for playToWin.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "minigames/FromTheMap.h"
#include "minigames/TouchPlayers.h"

namespace {

struct Shape {
  int width, height;
};

struct Minigame {
  touch::Game game;
  int level;
  const char* button;
};

constexpr Minigame MINIGAMES[] = {
    {touch::Game::Puppy, 1, "ui.puppy_minigame_button_view"},
    {touch::Game::Kitty, 3, "ui.cat_minigame_button_view"},
    {touch::Game::Pony, 5, "ui.pony_minigame_button_view"},
    {touch::Game::Bunny, 7, "ui.bunny_minigame_button_view"},
    {touch::Game::Chipmunk, 9, "ui.chip_minigame_button_view"},
};
constexpr Shape SHAPES[] = {{1024, 768}, {1920, 1080}, {2732, 2048}, {2400, 1080}, {800, 480}};
constexpr unsigned SEEDS = 10;

class TouchPlayers : public ::testing::TestWithParam<std::tuple<int, int>> {};

// A child's pace and finger, from the map: every seed is won within three runs, and next then
// completes the level. The runs each seed needed are kept as the test's "runs" property.
TEST_P(TouchPlayers, WinEverySeedWithinThreeRuns) {
  const auto& minigame = MINIGAMES[std::get<0>(GetParam())];
  const auto& shape = SHAPES[std::get<1>(GetParam())];
  std::string runs;
  for (unsigned seed = 1; seed <= SEEDS; ++seed) {
    FromTheMap run(minigame.level, minigame.button, seed,
                   {.width = shape.width, .height = shape.height, .dataFolder = {}});
    // Ends the test for this game and shape, later seeds included, while the EXPECTs below let the
    // next seed go on.
    ASSERT_TRUE(run.play()) << "seed " << seed;
    // Holds only a reference to the harness in run, so run has to outlive it.
    touch::HarnessScreen screen(run.h);
    const auto result = touch::playToWin(screen, minigame.game, seed);
    // A seed that is not won adds 0, so the list keeps one number per seed, in seed order.
    runs += (runs.empty() ? "" : " ") + std::to_string(result.wonOnRun);
    EXPECT_GT(result.wonOnRun, 0) << "seed " << seed << ": " << result.note;
    if (result.wonOnRun > 0) {
      run.h.wait(2);
      run.press(GenericUI::NEXT_BUTTON);
      run.h.wait(1);
      EXPECT_TRUE(run.nextLevelReachable()) << "seed " << seed;
    }
  }
  RecordProperty("runs", runs);
}

INSTANTIATE_TEST_SUITE_P(
    GamesAndShapes, TouchPlayers,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(MINIGAMES))),
                       ::testing::Range(0, static_cast<int>(std::size(SHAPES)))),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
      // Test names must be unique and hold only letters, digits and underscores: indices 0 and 0
      // give puppy_1024x768.
      const auto& shape = SHAPES[std::get<1>(param.param)];
      return std::string(touch::gameName(MINIGAMES[std::get<0>(param.param)].game)) + "_" +
             std::to_string(shape.width) + "x" + std::to_string(shape.height);
    });

}  // namespace
