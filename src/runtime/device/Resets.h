#pragma once

#include <functional>

namespace rt {

// Process-wide instances (the animation clock, the sound manager, the game's singletons) register
// how to drop themselves here, so each test can start from a fresh game. Only tests call resetAll.
void registerReset(std::function<void()> reset);
// Runs every registered reset, the most recently registered first.
void resetAll();

}  // namespace rt
