#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A minigame's items: some made up front, those in play in the order they were taken, and those
// ready for reuse. Promises:
// - take hands out the item stashed last, or a new one when the stash is empty, and puts it at
//   the end of play;
// - retire takes an item out of play and stashes it; an item already on the stash is left alone,
//   so an item retired twice is still handed out only once;
// - snapshot copies the items in play, so a step over them may take items out of play.
template <class Item>
class ItemPool {
 public:
  using Make = std::function<std::shared_ptr<Item>()>;

  ItemPool(int population, Make make) : make_(std::move(make)) {
    for (int i = 0; i < population; ++i)
      stash_.push_back(make_());
  }

  std::shared_ptr<Item> take() {
    std::shared_ptr<Item> item;
    if (stash_.empty()) {
      item = make_();
    } else {
      item = stash_.back();
      stash_.pop_back();
    }
    inPlay_.push_back(item);
    return item;
  }

  // Out of play, not yet stashed (it may still have an end animation to play).
  void leavePlay(const Item& item) {
    const auto found = std::find_if(inPlay_.begin(), inPlay_.end(),
                                    [&](const auto& held) { return held.get() == &item; });
    if (found != inPlay_.end()) inPlay_.erase(found);
  }

  // Whether the item went onto the stash: false when it already was there.
  bool retire(const std::shared_ptr<Item>& item) {
    if (std::find(stash_.begin(), stash_.end(), item) != stash_.end()) return false;
    leavePlay(*item);
    stash_.push_back(item);
    return true;
  }

  const std::vector<std::shared_ptr<Item>>& inPlay() const { return inPlay_; }
  std::vector<std::shared_ptr<Item>> snapshot() const { return inPlay_; }
  std::size_t stashed() const { return stash_.size(); }

  // Forgets every item, in play or stashed.
  void clear() {
    stash_.clear();
    inPlay_.clear();
  }

 private:
  Make make_;
  std::vector<std::shared_ptr<Item>> stash_;
  std::vector<std::shared_ptr<Item>> inPlay_;
};
