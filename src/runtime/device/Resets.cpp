/*
 * Collects reset callbacks in one process-wide list, which running them does not empty.
 */
#include "runtime/device/Resets.h"

#include <vector>

namespace rt {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void registerReset(std::function<void()> reset) {
  resets().push_back(std::move(reset));
}

void resetAll() {
  // A copy, so a reset that registers another leaves this loop's iterators valid.
  const auto all = resets();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    (*it)();
}

}  // namespace rt
