/*
 * Passes the public clock calls on to the one shared ClockCore and keeps no state here; pausing
 * and resuming both walk that core's entries and pick them by kind.
 */
#include "runtime/anim/Clock.h"

#include "runtime/anim/detail/ClockCore.h"

namespace rt::anim {

void advance(double realSeconds) {
  ClockCore::get().advance(realSeconds);
}

double timeScale() {
  return ClockCore::get().timeScale();
}

void setTimeScale(double scale) {
  ClockCore::get().setTimeScale(scale);
}

TickerId addTicker(std::weak_ptr<const void> owner, std::function<void(double)> tick) {
  return ClockCore::get().addTicker(std::move(owner), std::move(tick));
}

void removeTicker(TickerId id) {
  ClockCore::get().removeTicker(id);
}

namespace {
bool chosen(const Kinds& kinds, Animation::Kind kind) {
  switch (kind) {
    case Animation::Kind::Tween:
      return kinds.tweens;
    case Animation::Kind::Timeline:
      return kinds.timelines;
    case Animation::Kind::DelayedCall:
      return kinds.delayedCalls;
  }
  return false;
}

// Acts on the entries the clock holds at the time of the call. A kind whose flag is false is
// skipped, so its entries keep the pause state they had.
void setPausedAll(const Kinds& kinds, bool paused) {
  for (const auto& entry : ClockCore::get().entries())
    if (chosen(kinds, entry->kind())) entry->setPaused(paused);
}
}  // namespace

void pauseAll(Kinds kinds) {
  setPausedAll(kinds, true);
}

void resumeAll(Kinds kinds) {
  setPausedAll(kinds, false);
}

}  // namespace rt::anim
