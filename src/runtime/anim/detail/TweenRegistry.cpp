/*
 * Keeps weak references to tweens, grouped by target, so being listed keeps no tween alive. A
 * tween that ends is not taken out at once: lookups and sweeps drop those that have expired or are
 * no longer live. add also sweeps after enough calls.
 */
#include "runtime/anim/detail/TweenRegistry.h"

#include <algorithm>

#include "runtime/device/Resets.h"

namespace rt::tween {

namespace {
bool gone(const std::weak_ptr<TweenCore>& w) {
  const auto t = w.lock();
  return !t || !t->live();
}
}  // namespace

TweenRegistry& TweenRegistry::get() {
  static TweenRegistry registry;
  static const OnReset onReset([] { get() = TweenRegistry(); });
  return registry;
}

void TweenRegistry::add(const std::shared_ptr<TweenCore>& tween) {
  // Keys compare by ownership, not by address, so an entry keeps its place in the map after its
  // target has died.
  auto& list = byTarget_[tween->target().weak];
  // A timeline adds its tweens again on each restart; this keeps them from being listed twice.
  for (const auto& w : list)
    if (w.lock() == tween) return;
  list.push_back(tween);
  // Targets that die are never asked about again; an occasional sweep keeps the map small.
  if (++addsSincePrune_ > byTarget_.size() + 64) prune();
}

std::vector<std::shared_ptr<TweenCore>> TweenRegistry::of(const std::weak_ptr<const void>& target) {
  std::vector<std::shared_ptr<TweenCore>> out;
  const auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return out;
  std::erase_if(it->second, gone);
  for (const auto& w : it->second)
    out.push_back(w.lock());
  if (it->second.empty()) byTarget_.erase(it);
  return out;
}

std::vector<std::shared_ptr<TweenCore>> TweenRegistry::all() {
  prune();
  std::vector<std::shared_ptr<TweenCore>> out;
  for (const auto& [target, list] : byTarget_)
    for (const auto& w : list)
      out.push_back(w.lock());
  return out;
}

void TweenRegistry::prune() {
  addsSincePrune_ = 0;
  for (auto it = byTarget_.begin(); it != byTarget_.end();) {
    std::erase_if(it->second, gone);
    if (it->second.empty() || it->first.expired())
      it = byTarget_.erase(it);
    else
      ++it;
  }
}

}  // namespace rt::tween
