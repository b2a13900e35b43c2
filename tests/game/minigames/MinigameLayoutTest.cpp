/*
 * Plays five minigames at five screen sizes and checks on snapshots of the node tree that the
 * scenery fits the screen and keeps clear of the frame. A test case is a pair of indexes, one into
 * scenes() and one into SHAPES. The level is entered from the map, then looked at 24 times, half a
 * second apart. Each look finds nodes with matching(), measures them with drawn() and compares
 * their boxes with the screen and with those from frameParts().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/FromTheMap.h"
#include "minigames/TouchPlayers.h"

namespace {

struct Box {
  double x0, y0, x1, y1;
  // The comparisons are strict, so boxes that only touch do not overlap: 0 to 10 beside 10 to 20
  // fails on 10 < 10.
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// What a node draws: its shapes that show, under no transparent parent, hidden hit boxes left out.
std::optional<Box> drawn(const Tree& tree, std::size_t i, double alpha = 1) {
  const auto& n = tree.at(i);
  // Opacity multiplies on the way down: 0.05 under a parent of 0.1 gives 0.005, which counts as
  // unseen and drops the whole branch. The walk starts from 1, so parents above the first node
  // have no say.
  alpha *= n.alpha;
  if (!n.shown || alpha <= 0.01) return std::nullopt;
  std::optional<Box> box;
  // Other nodes count only through their children. Positions are used without adding a parent's,
  // so the snapshot must give all nodes in one coordinate space.
  if (n.className == "Shape" && n.width > 0 && n.height > 0)
    box = Box{n.x, n.y, n.x + n.width, n.y + n.height};
  for (const auto child : n.children) {
    const auto b = drawn(tree, child, alpha);
    if (!b) continue;
    // The box grows to hold each child's: 0 to 10 joined with 5 to 20 gives 0 to 20.
    box = box ? Box{std::min(box->x0, b->x0), std::min(box->y0, b->y0), std::max(box->x1, b->x1),
                    std::max(box->y1, b->y1)}
              : b;
  }
  return box;
}

// A name, class or art key, and what of it the test checks.
struct Part {
  const char* match;
  // False drops the on-screen check and the progress bar check, and leaves only the one against
  // the corner buttons.
  bool whole = true;
};

// The backdrop must match exactly one node, while a part may match several and each of them is
// checked.
struct Scene {
  int level;
  const char* button;
  const char* backdrop;
  std::vector<Part> parts;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {1,
       "ui.puppy_minigame_button_view",
       "PuppyMinigameBackground",
       {{"puppygame.chef_view"},
        {"puppygame.hotdog_bowl_view"},
        {"puppygame.burger_bowl_view"},
        {"puppygame.dog_minigame_view"}}},
      {3,
       "ui.cat_minigame_button_view",
       "KittyMinigameBackground",
       // A turning wheel's box grows with its turn: only the corner buttons are kept clear of it.
       {{"kittygame.big_wheel_view", false},
        {"kittygame.small_wheel_view", false},
        {"kittygame.blue_cushion_view"},
        {"kittygame.purple_cushion_view"},
        {"kittygame.pink_cushion_view"},
        {"kittygame.cat_minigame_view"}}},
      {5,
       "ui.pony_minigame_button_view",
       "PonyMinigameBackground",
       {{"body"},
        {"bulb_0"},
        {"bulb_1"},
        {"ponygame.curtains_view"},
        {"ponygame.pony_minigame_view"}}},
      {7,
       "ui.bunny_minigame_button_view",
       "BunnyMinigameBackground",
       {{"EarthMound"}, {"bunnygame.bunny_minigame_view"}, {"bunnygame.cart_view"}}},
      {9,
       "ui.chip_minigame_button_view",
       "ChipmunkMinigameBackground",
       {{"StoneButton"}, {"chipmunkgame.chipmunk_minigame_view"}, {"Fireflies"}}},
  };
  return all;
}

struct Shape {
  int width, height;
};
// Ratios run from about 4:3 (1024x768) to 20:9 (2400x1080).
constexpr Shape SHAPES[] = {{1024, 768}, {1920, 1080}, {2732, 2048}, {2400, 1080}, {800, 480}};

std::vector<std::size_t> matching(const Tree& tree, const std::string& match) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
    const auto& n = tree.at(i);
    // Opacity is not looked at here, so a node found may still give no box from drawn().
    if (n.shown && (n.name == match || n.className == match || n.key == match)) found.push_back(i);
  }
  return found;
}

// The corner buttons' pictures and the progress bar's frames, as drawn.
std::vector<std::pair<std::string, Box>> frameParts(const Tree& tree) {
  // A match that draws nothing is left out, which lowers the count the test compares with four.
  std::vector<std::pair<std::string, Box>> parts;
  for (const char* name :
       {"ui.settings_button_view", "ui.thumbs_button_view", "hpBackground", "barBackground"})
    for (const auto i : matching(tree, name))
      if (const auto b = drawn(tree, i)) parts.emplace_back(name, *b);
  return parts;
}

// Must keep the order of scenes(), as one index picks both the scene and its name here.
constexpr const char* GAMES[] = {"puppy", "kitty", "pony", "bunny", "chipmunk"};

// Index pair (1, 3) becomes kitty_2400x1080. GoogleTest wants these names unique and made of
// letters, digits and underscores.
std::string testName(const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
  const auto& shape = SHAPES[std::get<1>(param.param)];
  return std::string(GAMES[std::get<0>(param.param)]) + "_" + std::to_string(shape.width) + "x" +
         std::to_string(shape.height);
}

class MinigameLayout : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Over the first seconds of a run, as the bowls glide and the wheels turn: the scene's backdrop
// is centred on the screen, and every machine, item and character is wholly on the screen and
// clear of the corner buttons and the progress bar.
TEST_P(MinigameLayout, EverythingOnScreenClearOfTheFrameAndCentred) {
  const auto& scene = scenes()[static_cast<std::size_t>(std::get<0>(GetParam()))];
  const auto& shape = SHAPES[std::get<1>(GetParam())];
  FromTheMap run(scene.level, scene.button, 3,
                 {.width = shape.width, .height = shape.height, .dataFolder = {}});
  ASSERT_TRUE(run.play());
  touch::HarnessScreen screen(run.h);
  // Half a pixel of slack for rounding: at a width of 1024, a right edge of 1024.5 still passes.
  const Box onScreen{-0.5, -0.5, shape.width + 0.5, shape.height + 0.5};
  for (int look = 0; look < 24; ++look) {
    run.h.wait(0.5);
    const auto tree = screen.look();
    const auto backdrop = matching(tree, scene.backdrop);
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_NEAR(tree.at(backdrop[0]).centreX(), shape.width / 2.0, 1.0) << "centred";
    const auto frame = frameParts(tree);
    ASSERT_EQ(frame.size(), 4u) << "both corner buttons and the bar show";
    for (const auto& part : scene.parts) {
      const auto found = matching(tree, part.match);
      ASSERT_FALSE(found.empty()) << part.match;
      for (const auto i : found) {
        const auto box = drawn(tree, i);
        // A part must exist in the tree, but one that draws nothing at this look has no box to
        // check.
        if (!box) continue;
        EXPECT_TRUE(!part.whole || (box->x0 >= onScreen.x0 && box->y0 >= onScreen.y0 &&
                                    box->x1 <= onScreen.x1 && box->y1 <= onScreen.y1))
            << part.match << " is cut at " << box->x0 << "," << box->y0 << " - " << box->x1 << ","
            << box->y1 << " (look " << look << ")";
        // The rfind call tests for the prefix "ui.", which the two corner buttons have and the two
        // bar frames lack.
        for (const auto& [name, f] : frame)
          EXPECT_FALSE((part.whole || name.rfind("ui.", 0) == 0) && box->overlaps(f))
              << part.match << " under " << name << " (look " << look << ")";
      }
    }
    if (scene.level == 1) {
      const auto eyes = matching(tree, "eyes"), board = matching(tree, "puppygame.bar_view");
      ASSERT_EQ(eyes.size(), 1u);
      ASSERT_EQ(board.size(), 1u);
      EXPECT_FALSE(drawn(tree, eyes[0])->overlaps(*drawn(tree, board[0])))
          << "the shelf board covers the chef's eyes";
    }
    // Stops after the first bad look, or one misplaced part could be reported 24 times over.
    if (HasFailure()) return;
  }
}

// Range leaves out its end, so this makes 5 x 5 = 25 cases; a new scene or shape needs its range
// widened.
INSTANTIATE_TEST_SUITE_P(GamesAndShapes, MinigameLayout,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Range(0, 5)),
                         testName);

}  // namespace
