#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../DisplayTree.h"
#include "data/AppData.h"
#include "runtime/device/Resets.h"

// The game run headless from a saved record with the first levels completed, by a script that
// grows: every step runs the whole script again (the virtual clock and the seed make each run the
// same), reads the tree at its end and adds what to do next.
class ScriptedPlay {
 public:
  ScriptedPlay(const std::string& name, int levelsDone) {
    dir_ = std::filesystem::temp_directory_path() /
           ("mossmend_e2e_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
    rt::resetAll();
    AppData::setDataFolder(dir_ / "data");
    for (int i = 0; i < levelsDone; ++i)
      AppData::getInstance()->storeLevelCompletion(i, true);
    AppData::getInstance()->saveData();
    rt::resetAll();
  }
  ~ScriptedPlay() { std::filesystem::remove_all(dir_); }

  void add(const std::string& line) { lines_.push_back(line); }
  void tapAt(const TreeNode& node) {
    add("tap " + std::to_string(node.centreX()) + " " + std::to_string(node.centreY()));
  }
  // Runs the script so far and gives the tree at its end; none when the run failed.
  std::optional<Tree> look() {
    std::ofstream script(dir_ / "script.txt");
    for (const auto& line : lines_)
      script << line << '\n';
    script << "tree tree.txt\nquit\n";
    script.close();
    const std::string command = "cd '" + dir_.string() + "' && '" + MOSSMEND_APP +
                                "' --headless --seed 5 --data-dir data --script script.txt "
                                ">out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::ifstream in(dir_ / "tree.txt");
    std::stringstream text;
    text << in.rdbuf();
    return Tree(text.str());
  }
  // The saved record's completion flags after the last run.
  std::vector<bool> completion() {
    rt::resetAll();
    AppData::setDataFolder(dir_ / "data");
    auto flags = AppData::getInstance()->getLevelsCompletion();
    rt::resetAll();
    return flags;
  }

  // From the cover through the map to the minigame whose button shows this picture.
  bool toMinigame(const std::string& buttonPicture) {
    add("wait 3.2");
    auto tree = look();
    const auto play = tree ? tree->find([](const TreeNode& n) { return n.className == "PlayBtn"; })
                           : std::nullopt;
    if (!play) return false;
    tapAt(tree->at(*play));
    add("wait 12");
    tree = look();
    const auto button = tree ? tree->findKey(buttonPicture) : std::nullopt;
    if (!button) return false;
    tapAt(tree->at(*button));
    add("wait 12");
    return true;
  }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> lines_;
};
