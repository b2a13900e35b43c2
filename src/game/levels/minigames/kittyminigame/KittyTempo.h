#pragma once

#include "levels/minigames/Ramp.h"

// The kitty game's tempo: every 10 s of play balloons come more often and sink faster.
namespace KittyTempo {
inline constexpr double LEVEL_UP_PERIOD = 10;
// The next balloon comes LAUNCH_BASE + random·LAUNCH_SPREAD seconds after the last.
inline constexpr Ramp LAUNCH_BASE = Ramp::down(1, 0.15, 0.4);
inline constexpr Ramp LAUNCH_SPREAD = Ramp::down(2.5, 0.25, 0.3);
// A balloon sinks to its cushion in FLIGHT_BASE + random·FLIGHT_SPREAD seconds.
inline constexpr Ramp FLIGHT_BASE = Ramp::down(8, 0.5, 3);
inline constexpr Ramp FLIGHT_SPREAD = Ramp::down(6, 0.7, 2);
}  // namespace KittyTempo
