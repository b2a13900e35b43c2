#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace rt::anim {

// The one animation clock of the process. Promises:
// - advance(real) moves every tween, timeline and delayed call by real × timeScale, in the order
//   they were made, then every ticker in the order it was added; a scaled step of 0 moves nothing;
// - an entry made during an advance first moves at the next advance, and one killed or paused
//   during an advance does not move in the rest of it;
// - a ticker whose owner is gone is dropped without running.
// The host calls advance once a frame, after input and before the stage's per-frame event.
void advance(double realSeconds);

// 1 by default; 0 holds everything still (tickers included).
double timeScale();
void setTimeScale(double scale);

// A per-frame hook for modules that keep their own time on the animation clock (particle
// emitters): it gets the scaled frame time, so the global time scale holds it still too.
struct TickerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(TickerId, TickerId) = default;
};
TickerId addTicker(std::weak_ptr<const void> owner, std::function<void(double scaledSeconds)> tick);
void removeTicker(TickerId id);

// Which kinds pauseAll and resumeAll act on; all three when none is chosen.
struct Kinds {
  bool tweens = true;
  bool timelines = true;
  bool delayedCalls = true;
};
// Pauses what exists now; anything made later runs.
void pauseAll(Kinds kinds = {});
// Resumes every paused entry of the chosen kinds, whoever paused it.
void resumeAll(Kinds kinds = {});

}  // namespace rt::anim
