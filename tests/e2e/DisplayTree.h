#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// One object of a `tree` dump: where it is on the stage and whether it shows.
struct TreeNode {
  int depth = 0;
  std::string name, className, key;
  double x = 0, y = 0, width = 0, height = 0;
  double alpha = 1;
  int frame = 0;       // a clip's frame, counted from 1; 0 for other objects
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
        if (word.rfind("alpha=", 0) == 0) node.alpha = std::stod(word.substr(6));
        if (word.rfind("frame=", 0) == 0) node.frame = std::stoi(word.substr(6));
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
