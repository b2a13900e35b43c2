#pragma once

#include "levels/minigames/Ramp.h"

// The bunny game's tempo: every 10 s of play carrots come more often and stay up shorter, the
// mole comes sooner, the cart's warning is shorter and the bunny eats faster.
namespace BunnyTempo {
inline constexpr double LEVEL_UP_PERIOD = 10;
// A carrot comes up every CARROT_INTERVAL_BASE + random·CARROT_INTERVAL_SPREAD seconds.
inline constexpr Ramp CARROT_INTERVAL_BASE = Ramp::down(1, 0.1, 0.2);
inline constexpr Ramp CARROT_INTERVAL_SPREAD = Ramp::down(1, 0.2, 0.3);
// The mole comes every MOLE_INTERVAL_BASE + random·MOLE_INTERVAL_SPREAD seconds.
inline constexpr Ramp MOLE_INTERVAL_BASE = Ramp::down(5, 0.5, 4.0);
inline constexpr Ramp MOLE_INTERVAL_SPREAD = Ramp::down(5, 0.25, 5.0);
// A mound's carrot stays up CARROT_LIFETIME_BASE + random·CARROT_LIFETIME_SPREAD seconds.
inline constexpr Ramp CARROT_LIFETIME_BASE = Ramp::down(5, 1, 0.6);
inline constexpr Ramp CARROT_LIFETIME_SPREAD = Ramp::down(8, 1, 2.0);
// An empty cart warns this long before it costs a life.
inline constexpr Ramp EMPTY_CART_COUNTDOWN = Ramp::down(3, 1, 1.5);
// One step of the bunny's eating, which lasts seven steps and 0.4 s.
inline constexpr Ramp EATING_STEP = Ramp::down(0.5, 0.1, 0.1);
}  // namespace BunnyTempo
