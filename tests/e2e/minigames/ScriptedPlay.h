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

#include "data/AppData.h"
#include "runtime/device/Resets.h"

// One object of a `tree` dump: where it is on the stage and whether it shows.
struct TreeNode {
  int depth = 0;
  std::string name, className, key;
  double x = 0, y = 0, width = 0, height = 0;
  bool shown = false;  // it and every ancestor visible
  std::vector<std::size_t> children;

  double centreX() const { return x + width / 2; }
  double centreY() const { return y + height / 2; }
};

// A `tree` dump read back, depth first as it was written.
class Tree {
 public:
  explicit Tree(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::size_t> stack;
    for (std::string line; std::getline(in, line);) {
      TreeNode node;
      const auto start = line.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      node.depth = static_cast<int>(start / 2);
      std::istringstream words(line.substr(start));
      words >> node.name >> node.className;
      for (std::string word; words >> word;) {
        if (word.rfind("key=", 0) == 0) node.key = word.substr(4);
        if (word.rfind("bounds=", 0) == 0)
          std::sscanf(word.c_str() + 7, "%lf,%lf,%lf,%lf", &node.x, &node.y, &node.width,
                      &node.height);
        if (word == "visible") node.shown = true;
      }
      while (!stack.empty() && nodes_[stack.back()].depth >= node.depth)
        stack.pop_back();
      if (!stack.empty()) {
        node.shown = node.shown && nodes_[stack.back()].shown;
        nodes_[stack.back()].children.push_back(nodes_.size());
      }
      stack.push_back(nodes_.size());
      nodes_.push_back(node);
    }
  }

  const std::vector<TreeNode>& nodes() const { return nodes_; }
  const TreeNode& at(std::size_t i) const { return nodes_[i]; }
  // The first node that matches, depth first.
  std::optional<std::size_t> find(const std::function<bool(const TreeNode&)>& match) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      if (match(nodes_[i])) return i;
    return std::nullopt;
  }
  std::optional<std::size_t> findKey(const std::string& key) const {
    return find([&](const TreeNode& n) { return n.key == key; });
  }
  bool shows(const std::string& key) const {
    return find([&](const TreeNode& n) { return n.key == key && n.shown; }).has_value();
  }
  // A descendant of `parent` that matches, depth first.
  std::optional<std::size_t> below(std::size_t parent,
                                   const std::function<bool(const TreeNode&)>& match) const {
    for (const auto child : nodes_[parent].children) {
      if (match(nodes_[child])) return child;
      if (const auto deeper = below(child, match)) return deeper;
    }
    return std::nullopt;
  }

 private:
  std::vector<TreeNode> nodes_;
};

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
