/*
 * Plays the puppy and pony minigames from the map to a loss and to a win, choosing each move from
 * what the stage tree shows. A test starts with the earlier levels completed, walks to its
 * minigame, then adds script lines picked from the latest look. The closing helpers return to the
 * map, replay the collected script in the program and read the completion flags that run left in
 * its record.
 */
#include <gtest/gtest.h>

#include "ScriptedPlay.h"

namespace {

constexpr const char* WIN_PANEL = "panel.win_panel_view";
constexpr const char* LOSE_PANEL = "panel.game_over_panel_view";
constexpr const char* NEXT = "ui.next_button_view";
constexpr const char* REPLAY = "ui.replay_button_view";
constexpr int STEPS = 300;

// The picture's button, to tap: the shared buttons are their pictures' grandparents' size.
std::optional<TreeNode> shownButton(const Tree& tree, const std::string& picture) {
  const auto i = tree.find([&](const TreeNode& n) { return n.key == picture && n.shown; });
  if (!i) return std::nullopt;
  // The node is copied out, so callers can still tap it after they replace the tree with a newer
  // look.
  return tree.at(*i);
}

// No input until the game is lost, then replay, a second loss, and next back to the map.
void loseReplayAndLeave(ScriptedPlay& play, int level) {
  play.add("wait 100");
  auto tree = play.look();
  ASSERT_TRUE(tree.shows(LOSE_PANEL));
  const auto replay = shownButton(tree, REPLAY);
  ASSERT_TRUE(replay);
  ASSERT_TRUE(shownButton(tree, NEXT));
  play.tapAt(*replay);
  play.add("wait 1");
  tree = play.look();
  EXPECT_FALSE(tree.shows(LOSE_PANEL)) << "replay started a fresh run";
  EXPECT_FALSE(shownButton(tree, REPLAY));
  play.add("wait 100");
  tree = play.look();
  ASSERT_TRUE(tree.shows(LOSE_PANEL));
  play.tapAt(*shownButton(tree, NEXT));
  play.add("wait 2");
  tree = play.look();
  EXPECT_TRUE(tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap"; }));
  // The replay must come before completion(): the game in process saves to another folder, and the
  // record read there changes when the program runs.
  ASSERT_TRUE(play.replay());
  const auto flags = play.completion();
  // A list too short to hold this level counts as not completed, and the size check keeps the
  // index in range.
  EXPECT_FALSE(static_cast<int>(flags.size()) > level && flags[static_cast<std::size_t>(level)]);
}

// After the win: next only, and next returns to the map with the level completed.
void leaveAfterWin(ScriptedPlay& play, const Tree& won, int level) {
  ASSERT_FALSE(shownButton(won, REPLAY));
  const auto next = shownButton(won, NEXT);
  ASSERT_TRUE(next);
  play.tapAt(*next);
  play.add("wait 2");
  const auto tree = play.look();
  EXPECT_TRUE(tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap"; }));
  ASSERT_TRUE(play.replay());
  const auto flags = play.completion();
  ASSERT_GT(static_cast<int>(flags.size()), level + 1);
  EXPECT_TRUE(flags[static_cast<std::size_t>(level)]);
}

// Where a background unit lands on the stage, from the backdrop's place: it starts 200 units
// left of the scene's origin and is 1788 units wide.
double stageX(const Tree& tree, const std::string& backdrop, double units) {
  const auto& b = tree.at(*tree.findKey(backdrop));
  // With units 460, a backdrop at x 0 and 894 wide gives 660 * 894 / 1788 = 330.
  return b.x + (units + 200) * b.width / 1788;
}

// Looks, then lets `next` add what the player does, until a panel shows; the last tree.
Tree playUntilTheEnd(ScriptedPlay& play, const std::function<void(const Tree&)>& next) {
  for (int step = 0;; ++step) {
    auto tree = play.look();
    // The limit ends the loop at look 301, after at most 300 moves, with neither panel shown;
    // callers must therefore check for the win themselves.
    if (step == STEPS || tree.shows(WIN_PANEL) || tree.shows(LOSE_PANEL)) return tree;
    next(tree);
  }
}

TEST(MinigameScripts, PuppyIsLostFromTheMapReplayedAndLeft) {
  ScriptedPlay play("puppy_lose", 1);
  ASSERT_TRUE(play.toMinigame("ui.puppy_minigame_button_view"));
  loseReplayAndLeave(play, 1);
}

TEST(MinigameScripts, PuppyIsWonFromTheMapByCarryingFoodToThePuppy) {
  // The 1 completes level 0 alone, so the flag checked for level 1 at the end has to come from
  // this win.
  ScriptedPlay play("puppy_win", 1);
  ASSERT_TRUE(play.toMinigame("ui.puppy_minigame_button_view"));
  const auto end = playUntilTheEnd(play, [&](const Tree& tree) {
    const auto puppy = tree.find([](const TreeNode& n) { return n.className == "Puppy"; });
    if (!puppy) return;
    const auto mouth = tree.below(*puppy, [](const TreeNode& n) { return n.name == "hotspot"; });
    std::optional<TreeNode> lowest;
    for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
      if (tree.at(i).className != "FoodItem" || !tree.at(i).shown) continue;
      const auto food = tree.below(i, [](const TreeNode& n) { return n.name == "food"; });
      const auto look =
          tree.below(i, [](const TreeNode& n) { return n.key.rfind("puppygame.", 0) == 0; });
      const auto hotspot = tree.below(i, [](const TreeNode& n) { return n.key == "FoodHotspot"; });
      if (!food || !tree.at(*food).shown || !look || !hotspot) continue;
      if (tree.at(*look).key == "puppygame.rotten_food_view") continue;
      const auto& spot = tree.at(*hotspot);
      // Of the shown food that is not rotten, the one furthest down is taken: with centres at 40,
      // 200 and 310, the first is skipped and 310 wins.
      if (spot.centreY() < 60) continue;
      if (!lowest || spot.centreY() > lowest->centreY()) lowest = spot;
    }
    if (!lowest || !mouth) {
      play.add("wait 0.3");
      return;
    }
    const auto& target = tree.at(*mouth);
    // Both ends come from the same look, so the drag matches the stage as it stands now.
    play.add("drag " + std::to_string(lowest->centreX()) + " " + std::to_string(lowest->centreY()) +
             " " + std::to_string(target.centreX()) + " " + std::to_string(target.centreY()) +
             " 0.1");
    play.add("wait 0.05");
  });
  ASSERT_TRUE(end.shows(WIN_PANEL));
  // The loop stops at the first look with the panel; the buttons are searched for in a later one.
  play.add("wait 2");
  leaveAfterWin(play, play.look(), 1);
}

TEST(MinigameScripts, PonyIsLostFromTheMapReplayedAndLeft) {
  ScriptedPlay play("pony_lose", 5);
  ASSERT_TRUE(play.toMinigame("ui.pony_minigame_button_view"));
  loseReplayAndLeave(play, 5);
}

TEST(MinigameScripts, PonyIsWonFromTheMapByHammeringShoes) {
  ScriptedPlay play("pony_win", 5);
  ASSERT_TRUE(play.toMinigame("ui.pony_minigame_button_view"));
  const auto end = playUntilTheEnd(play, [&](const Tree& tree) {
    // Recomputed at each look, this left limit lies 660/1788, about 37%, across the backdrop.
    const double line = stageX(tree, "PonyMinigameBackground", 460);
    std::optional<TreeNode> rightmost;
    for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
      if (tree.at(i).className != "HorseshoeItem") continue;
      // A horseshoe counts as unfinished while one of these three pictures is shown.
      const auto unfinished = tree.below(i, [](const TreeNode& n) {
        return n.shown && (n.name == "shoe_0" || n.name == "shoe_1" || n.name == "shoe_2");
      });
      const auto hotspot = tree.below(i, [](const TreeNode& n) { return n.name == "hotspot"; });
      if (!unfinished || !hotspot) continue;
      const auto& spot = tree.at(*hotspot);
      // On a root 1024 wide, centres beyond 984 are left for a later look.
      if (spot.centreX() < line || spot.centreX() > tree.at(0).width - 40) continue;
      if (!rightmost || spot.centreX() > rightmost->centreX()) rightmost = spot;
    }
    if (!rightmost) {
      // Time has to pass here, or the next look would find the same stage and use up a step.
      play.add("wait 1");
      return;
    }
    play.tapAt(*rightmost);
    play.add("wait 0.35");
  });
  ASSERT_TRUE(end.shows(WIN_PANEL));
  play.add("wait 2");
  leaveAfterWin(play, play.look(), 5);
}

}  // namespace
