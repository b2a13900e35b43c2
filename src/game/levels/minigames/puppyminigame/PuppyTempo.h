#pragma once

#include "levels/minigames/Ramp.h"

// The puppy game's tempo: every 10 s of play each bowl glides faster and new food falls faster.
namespace PuppyTempo {
inline constexpr double LEVEL_UP_PERIOD = 10;
// Each bowl's leg takes LEG_BASE + random·LEG_SPREAD seconds.
inline constexpr Ramp LEG_BASE = Ramp::down(3, 0.25, 1);
inline constexpr Ramp LEG_SPREAD = Ramp::down(3, 0.5, 0.5);
// New food falls at this many units a second until it passes a third of the screen.
inline constexpr BasicRamp<int> FALL_SPEED = BasicRamp<int>::up(100, 10, 150);
}  // namespace PuppyTempo
