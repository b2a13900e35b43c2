/*
 * Pulses a clip by a chain of delayed calls, each pulse setting up two fades and scheduling the
 * next. pause breaks the chain but leaves the fades alone.
 */
#include "components/comiccomps/PulsatingClipComponent.h"

#include <utility>

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {
// Both are multiples of one fade's length. With a fade of 0.6 s, the clip comes in by 0.6, goes
// out from 0.8 to 1.4, and the next pulse starts at 1.46.
constexpr double FADE_OUT_AT = 4.0 / 3;
constexpr double NEXT_PULSE_AT = 73.0 / 30;
}  // namespace

PulsatingClipComponent::PulsatingClipComponent(rt::CreateKey,
                                               std::shared_ptr<rt::DisplayObject> clip,
                                               double duration)
    : clip_(std::move(clip)), duration_(duration) {}

void PulsatingClipComponent::init() {
  clip_->setAlpha(0);
}

void PulsatingClipComponent::pause() {
  paused_ = true;
  rt::anim::killDelayedCallsTo(this, &PulsatingClipComponent::pulse);
}

void PulsatingClipComponent::resume() {
  paused_ = false;
  // Without this, a resume while pulsing would leave two chains running.
  rt::anim::killDelayedCallsTo(this, &PulsatingClipComponent::pulse);
  pulse();
}

void PulsatingClipComponent::pulse() {
  if (paused_) return;
  rt::tween::to(clip_, duration_, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
  rt::tween::to(clip_, duration_, {{"autoAlpha", 0}},
                {.delay = FADE_OUT_AT * duration_, .ease = rt::ease::sineIn});
  rt::anim::delayedCall(NEXT_PULSE_AT * duration_,
                        {rt::self(this), &PulsatingClipComponent::pulse});
}
