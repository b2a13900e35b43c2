#pragma once

#include <map>
#include <memory>
#include <vector>

#include "runtime/anim/detail/TweenCore.h"

namespace rt::tween {

// Every live tween by target, so overwrite and kill find a target's tweens without a full scan.
// Internal to the module.
class TweenRegistry {
 public:
  static TweenRegistry& get();

  void add(const std::shared_ptr<TweenCore>& tween);
  // The target's live tweens, oldest first.
  std::vector<std::shared_ptr<TweenCore>> of(const std::weak_ptr<const void>& target);
  // Every live tween, by target.
  std::vector<std::shared_ptr<TweenCore>> all();

 private:
  TweenRegistry() = default;
  void prune();

  using List = std::vector<std::weak_ptr<TweenCore>>;
  std::map<std::weak_ptr<const void>, List, std::owner_less<>> byTarget_;
  std::size_t addsSincePrune_ = 0;
};

}  // namespace rt::tween
