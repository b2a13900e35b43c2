#pragma once

#include "levels/minigames/Ramp.h"

// The chipmunk game's tempo: every 10 s of play the roads fill and the stones light and go out
// sooner.
namespace ChipmunkTempo {
inline constexpr double LEVEL_UP_PERIOD = 10;
// The scheduler starts a road every SCHEDULER_BASE + random·SCHEDULER_SPREAD seconds.
inline constexpr Ramp SCHEDULER_BASE = Ramp::down(1.5, 0.25, 0.4);
inline constexpr Ramp SCHEDULER_SPREAD = Ramp::down(2.0, 0.25, 0.3);
// A road fills in ROAD_BASE + random·ROAD_SPREAD seconds.
inline constexpr Ramp ROAD_BASE = Ramp::down(1.5, 0.2, 0.6);
inline constexpr Ramp ROAD_SPREAD = Ramp::down(1.0, 0.1, 0.4);
// A lit stone stays lit this long, then flickers out in six steps of FLICKER_STEP.
inline constexpr Ramp HIGHLIGHT_DURATION = Ramp::down(3.5, 0.4, 1.5);
inline constexpr Ramp FLICKER_STEP = Ramp::down(0.3, 0.05, 0.1);
}  // namespace ChipmunkTempo
