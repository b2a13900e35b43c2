/*
 * Fades two clips against each other without end: pulse starts both fades and schedules itself for
 * one half-period later, when it turns them round. pause breaks that chain and resume starts it
 * anew.
 */
#include "components/charactercomps/PulsatingComponent.h"

#include <utility>

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

std::shared_ptr<PulsatingComponent> PulsatingComponent::create(
    std::shared_ptr<rt::DisplayObject> first, std::shared_ptr<rt::DisplayObject> second,
    double halfPeriod) {
  return rt::create<PulsatingComponent>(std::move(first), std::move(second), halfPeriod);
}

PulsatingComponent::PulsatingComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> first,
                                       std::shared_ptr<rt::DisplayObject> second, double halfPeriod)
    : clips_{std::move(first), std::move(second)}, halfPeriod_(halfPeriod) {}

void PulsatingComponent::init() {
  clips_[0]->setAlpha(0);
  clips_[1]->setAlpha(1);
  pulse();
}

void PulsatingComponent::pause() {
  rt::anim::killDelayedCallsTo(this, &PulsatingComponent::pulse);
  for (const auto& clip : clips_) {
    // Stopped before the alpha is set, or a running fade would go on changing it.
    rt::tween::killTweensOf(clip);
    clip->setAlpha(0);
  }
  paused_ = true;
}

void PulsatingComponent::resume() {
  paused_ = false;
  rt::anim::killDelayedCallsTo(this, &PulsatingComponent::pulse);
  pulse();
}

void PulsatingComponent::pulse() {
  if (paused_) return;
  // The target mirrors the present alpha: 0 goes to 1 and 1 to 0, and a clip caught at 0.3 heads
  // for 0.7.
  for (const auto& clip : clips_)
    rt::tween::to(clip, halfPeriod_, {{"autoAlpha", 1 - clip->alpha()}},
                  {.ease = rt::ease::sineInOut});
  rt::anim::delayedCall(halfPeriod_, {rt::self(this), &PulsatingComponent::pulse});
}
