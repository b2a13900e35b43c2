/*
 * Flips through rain frames with a step that schedules its own successor, while a looping sound
 * plays beside it. pause cancels the waiting step and keeps current_, so resume carries on from
 * the frame held.
 */
#include "components/comiccomps/RainComponent.h"

#include <string>

#include "components/comiccomps/ComicLoopSound.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {
constexpr double STEP_TIME = 0.05;
constexpr double RAIN_VOLUME = 1;
}  // namespace

RainComponent::RainComponent(rt::CreateKey, std::shared_ptr<rt::Container> rain) {
  for (int i = 0;; ++i) {
    auto frame = rain->getChildByName("rain_" + std::to_string(i));
    if (!frame) break;
    frames_.push_back(std::move(frame));
  }
}

void RainComponent::init() {
  for (std::size_t i = 1; i < frames_.size(); ++i)
    frames_[i]->setVisible(false);
}

void RainComponent::pause() {
  rt::anim::killDelayedCallsTo(this, &RainComponent::step);
  pauseComicLoop(SoundBootstrap::SOUND_RAIN);
  paused_ = true;
}

void RainComponent::resume() {
  paused_ = false;
  resumeComicLoop(SoundBootstrap::SOUND_RAIN, RAIN_VOLUME);
  rt::anim::killDelayedCallsTo(this, &RainComponent::step);
  step();
}

void RainComponent::step() {
  // Without frames the chain never starts, which also keeps the modulo below from dividing by
  // zero.
  if (paused_ || frames_.empty()) return;
  // Hiding comes before showing for the sake of a single frame: its index stays 0, and the reverse
  // order would leave it hidden.
  frames_[current_]->setVisible(false);
  current_ = (current_ + 1) % frames_.size();
  frames_[current_]->setVisible(true);
  rt::anim::delayedCall(STEP_TIME, {rt::self(this), &RainComponent::step});
}
