#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../DisplayTree.h"
#include "app/App.h"
#include "app/Script.h"
#include "app/TreeText.h"
#include "data/AppData.h"
#include "harness/GameHarness.h"
#include "runtime/device/Random.h"
#include "runtime/storage/Record.h"

// The game played from a saved record with the first levels completed, by a script that grows:
// each line runs at once on the game in process and is written down, and every look at the
// stage is written as a `tree` line. replay() then runs the whole script once in the program
// itself (the virtual clock and the seed make both runs the same), which must show the same
// tree at every look.
class ScriptedPlay {
 public:
  ScriptedPlay(const std::string& name, int levelsDone)
      : dir_(std::filesystem::temp_directory_path() /
             ("mossmend_e2e_" + name + "_" + std::to_string(getpid()))),
        harness_(freshFolder(dir_)) {
    AppData::setDataFolder(harness_.dataFolder());
    for (int i = 0; i < levelsDone; ++i)
      AppData::getInstance()->storeLevelCompletion(i, true);
    AppData::getInstance()->saveData();
    std::filesystem::copy(harness_.dataFolder(), dir_ / "data",
                          std::filesystem::copy_options::recursive);
    rt::seedRandom(kSeed);
    harness_.start();
  }
  ~ScriptedPlay() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScriptedPlay(const ScriptedPlay&) = delete;
  ScriptedPlay& operator=(const ScriptedPlay&) = delete;

  // Runs a script line on the game now, as the program will.
  void add(const std::string& line) {
    app::ScriptRun run{harness_.host()};
    app::runScript(app::scriptCommands().parseText(line + "\n", "play"), run);
    lines_.push_back(line);
  }
  void tapAt(const TreeNode& node) {
    add("tap " + std::to_string(node.centreX()) + " " + std::to_string(node.centreY()));
  }
  // The stage now, as the `tree` command writes it.
  Tree look() {
    looks_.push_back(app::treeText(*harness_.host().stage()));
    lines_.push_back("tree look-" + std::to_string(looks_.size()) + ".txt");
    return Tree(looks_.back());
  }

  // The program runs the script so far once, from the record the play started from.
  ::testing::AssertionResult replay() {
    std::ofstream script(dir_ / "script.txt");
    for (const auto& line : lines_)
      script << line << '\n';
    script << "quit\n";
    script.close();
    const std::string command = "cd '" + dir_.string() + "' && '" + MOSSMEND_APP +
                                "' --headless --seed " + std::to_string(kSeed) +
                                " --data-dir data --script script.txt "
                                ">out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return ::testing::AssertionFailure() << "the program failed on the script";
    for (std::size_t i = 0; i < looks_.size(); ++i) {
      std::ifstream in(dir_ / ("look-" + std::to_string(i + 1) + ".txt"));
      std::stringstream text;
      text << in.rdbuf();
      if (text.str() != looks_[i])
        return ::testing::AssertionFailure() << "the program shows another stage at look " << i + 1;
    }
    return ::testing::AssertionSuccess();
  }
  // The completion flags in the record the program's replay left.
  std::vector<bool> completion() const {
    return rt::Record::open(dir_ / "data", AppData::RECORD_NAME)
        .getBoolList("levelsCompletion")
        .value_or(std::vector<bool>{});
  }

  // From the cover through the map to the minigame whose button shows this picture.
  bool toMinigame(const std::string& buttonPicture) {
    add("wait 3.2");
    auto tree = look();
    const auto play = tree.find([](const TreeNode& n) { return n.className == "PlayBtn"; });
    if (!play) return false;
    tapAt(tree.at(*play));
    add("wait 12");
    tree = look();
    const auto button = tree.findKey(buttonPicture);
    if (!button) return false;
    tapAt(tree.at(*button));
    add("wait 12");
    return true;
  }

 private:
  static constexpr unsigned kSeed = 5;

  static GameHarness::Options freshFolder(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "played");
    return {.dataFolder = dir / "played"};
  }

  std::filesystem::path dir_;
  GameHarness harness_;
  std::vector<std::string> lines_;
  // The tree at each look, in order.
  std::vector<std::string> looks_;
};
