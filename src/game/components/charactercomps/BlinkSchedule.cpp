/*
 * Turns a fixed table of blinks into one repeating timeline of close and open calls owned by the
 * blinker. The other methods only hold or rewind that timeline; its calls are not rebuilt.
 */
#include "components/charactercomps/BlinkSchedule.h"

#include <utility>

#include "runtime/anim/DelayedCall.h"
#include "runtime/device/Random.h"

namespace {

struct Blink {
  double at;
  double closedFor;
};
constexpr Blink BLINKS[] = {{0.6, 0.3}, {2.0, 0.1}, {3.9, 0.4}, {5.2, 0.1}};

}  // namespace

BlinkSchedule::BlinkSchedule(const std::shared_ptr<GenericComponent>& owner,
                             std::function<void()> close, std::function<void()> open,
                             double repeatDelay, bool playing)
    : owner_(owner), open_(std::move(open)) {
  timeline_ =
      rt::anim::timeline(owner, {.paused = !playing, .repeat = -1, .repeatDelay = repeatDelay});
  for (const auto& blink : BLINKS) {
    timeline_.call({owner, close}, blink.at);
    // The first blink closes at 0.6 s and opens at 0.6 + 0.3 = 0.9 s.
    timeline_.call({owner, open_}, blink.at + blink.closedFor);
  }
}

void BlinkSchedule::stop() {
  rt::anim::killDelayedCallsOf(owner_);
  timeline_.pause();
  // A default-built schedule has no open look to call.
  if (open_) open_();
}

void BlinkSchedule::restart() {
  timeline_.restart();
}

void BlinkSchedule::restartLater() {
  const auto owner = owner_.lock();
  if (!owner) return;
  // Capturing this relies on the owner keeping the schedule as a member.
  rt::anim::delayedCall(MAX_RESTART_DELAY * rt::random(rt::RandomStream::Looks),
                        {owner, [this] { restart(); }});
}
