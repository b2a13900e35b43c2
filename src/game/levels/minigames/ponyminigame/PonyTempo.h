#pragma once

#include "levels/minigames/Ramp.h"

// The pony game's tempo: every 8 s of play the belt runs faster and the machine blinks faster.
// Both step unless already past their guard, which is where they stop: the belt at 235 units a
// second, the machine just under 0.5 s (six steps of 0.05 from 0.8 in double precision).
namespace PonyTempo {
inline constexpr double LEVEL_UP_PERIOD = 8;
// The belt's speed in units a second, for the shoes in play and those to come.
inline constexpr Ramp BELT_SPEED = Ramp::upUnlessAbove(60, 25, 220);
// Seconds between two toggles of the machine's bulbs.
inline constexpr Ramp BLINK_INTERVAL = Ramp::downUnlessBelow(0.8, 0.05, 0.5);
}  // namespace PonyTempo
