/*
 * Turns a delay and a callback into a clock entry that adds up frame time until it is due, then
 * stops itself and fires. Cancelling, pausing and querying share one walk over the clock's
 * entries, which picks out the delayed calls and tests each callback by identity or owner. No
 * separate list is kept here, so what the clock holds is the whole state.
 */
#include "runtime/anim/DelayedCall.h"

#include "runtime/anim/detail/ClockCore.h"
#include "runtime/anim/detail/Timing.h"

namespace rt::anim {

namespace {

class DelayedCallCore : public Animation {
 public:
  DelayedCallCore(double delay, Callback fn) : delay_(delay), fn_(std::move(fn)) {}

  Kind kind() const override { return Kind::DelayedCall; }
  void advance(double dt) override {
    if (!fn_.alive()) {
      ClockCore::get().stop(*this);
      return;
    }
    time_ += dt;
    // The tolerance lets the call fire on the frame that reaches its delay even when rounding
    // leaves the sum just short.
    if (time_ < delay_ - kEpsilon) return;
    ClockCore::get().stop(*this);
    // Keeps this object, and the fn_ being run, in existence until the callback returns, whatever
    // references the callback drops.
    const auto self = shared_from_this();
    fn_();
  }
  const Callback& fn() const { return fn_; }

 private:
  double delay_;
  double time_ = 0;
  Callback fn_;
};

template <class Match, class Act>
void forEachWhere(Match match, Act act) {
  for (const auto& entry : ClockCore::get().entries()) {
    if (entry->kind() != Animation::Kind::DelayedCall) continue;
    // The cast relies on the kind test above, so no other class may report DelayedCall as its
    // kind.
    auto& call = static_cast<DelayedCallCore&>(*entry);
    if (match(call.fn())) act(call);
  }
}

template <class Match>
void killWhere(Match match) {
  forEachWhere(match, [](DelayedCallCore& call) { ClockCore::get().stop(call); });
}

void setPausedOf(const std::weak_ptr<const void>& owner, bool paused) {
  forEachWhere([&](const Callback& fn) { return fn.ownedBy(owner); },
               [paused](DelayedCallCore& call) { call.setPaused(paused); });
}

}  // namespace

void delayedCall(double seconds, Callback fn) {
  ClockCore::get().start(std::make_shared<DelayedCallCore>(seconds, std::move(fn)));
}

void killDelayedCallsTo(const Callback::Identity& identity) {
  killWhere([&](const Callback& fn) { return fn.identity() == identity; });
}

void killDelayedCallsOf(const std::weak_ptr<const void>& owner) {
  killWhere([&](const Callback& fn) { return fn.ownedBy(owner); });
}

bool hasDelayedCallsTo(const void* object) {
  bool found = false;
  // The owner must still live: an address alone could match a new object placed where a dead owner
  // was.
  forEachWhere([&](const Callback& fn) { return fn.alive() && fn.owner() == object; },
               [&](DelayedCallCore&) { found = true; });
  return found;
}

void pauseDelayedCallsOf(const std::weak_ptr<const void>& owner) {
  setPausedOf(owner, true);
}

void resumeDelayedCallsOf(const std::weak_ptr<const void>& owner) {
  setPausedOf(owner, false);
}

}  // namespace rt::anim
