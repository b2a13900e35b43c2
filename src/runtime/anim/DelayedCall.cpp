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
    if (time_ < delay_ - kEpsilon) return;
    ClockCore::get().stop(*this);
    const auto self = shared_from_this();
    fn_();
  }
  const Callback& fn() const { return fn_; }

 private:
  double delay_;
  double time_ = 0;
  Callback fn_;
};

template <class Match>
void killWhere(Match match) {
  for (const auto& entry : ClockCore::get().entries()) {
    if (entry->kind() != Animation::Kind::DelayedCall) continue;
    auto& call = static_cast<DelayedCallCore&>(*entry);
    if (match(call.fn())) ClockCore::get().stop(call);
  }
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

}  // namespace rt::anim
