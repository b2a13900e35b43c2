#pragma once

#include <functional>
#include <utility>

namespace rt {

// Process-wide instances (the animation clock, the sound manager, the game's singletons) register
// how to drop themselves here, so each test can start from a fresh game. Only tests call resetAll.
void registerReset(std::function<void()> reset);
// Runs every registered reset, the most recently registered first.
void resetAll();

// Registers its reset when constructed. Kept in a function-local static beside the state it
// resets, it registers once, the first time that code runs:
//     static const rt::OnReset reset([] { flag = true; });
class OnReset {
 public:
  explicit OnReset(std::function<void()> reset) { registerReset(std::move(reset)); }
};

}  // namespace rt
