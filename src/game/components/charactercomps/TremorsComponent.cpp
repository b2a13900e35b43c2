/*
 * Shakes the head or the whole clip by a chain of short relative tweens. step draws an offset and
 * moves out, moveBack undoes it, and each passes the other to move as the completion callback, so
 * the chain feeds itself. canTremor is read only at the start of step, which is where a paused
 * chain ends and why resume has to start a new one.
 */
#include "components/charactercomps/TremorsComponent.h"

#include "mobile/utils/RequireChild.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double HALF_STEP = 0.1;

// A relative step, read at the tween's start; written in full so no digit of the amount is lost.
rt::tween::Value by(double amount) {
  // An amount of 2 becomes "+=2" and −1.5 becomes "+=-1.5". std::to_chars writes no terminating
  // null, so the length is taken from the end pointer it returns.
  char text[40] = "+=";
  const auto end = std::to_chars(text + 2, text + sizeof text, amount).ptr;
  return rt::tween::Value(std::string_view(text, static_cast<std::size_t>(end - text)));
}

}  // namespace

TremorsComponent::TremorsComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip, Shiver shiver)
    : GenericCharacterComponent(key, std::move(clip)), shiver_(shiver) {}

void TremorsComponent::init() {
  head_ = requireChild(*character, "head", classNameOf(typeid(*this)));
  mover_ = shiver_.wholeClip ? std::shared_ptr<rt::DisplayObject>(character) : head_;
  homeX_ = head_->x();
  homeY_ = head_->y();
  sound_ = SoundBootstrap::sfx()->getSound(SoundBootstrap::SOUND_TREMOR);
  step();
}

void TremorsComponent::pause() {
  canTremor = false;
  if (sound_) sound_->pause();
  if (shiver_.signalsStop) tremorsStopped.dispatch();
}

void TremorsComponent::resume() {
  // Has to come before step, which returns at once while this is false.
  canTremor = true;
  if (sound_) sound_->play({.volume = shiver_.volume, .startTime = 0, .loops = -1});
  step();
}

double TremorsComponent::drawOffset() const {
  // With a spread of 3, r = 0.9 gives −3 + 5.4 = 2.4, truncated to 2, and r = 0.4 gives −0.6,
  // truncated to 0.
  const double offset = -shiver_.spread + 2 * shiver_.spread * rt::random(rt::RandomStream::Looks);
  return shiver_.wholeOffsets ? std::trunc(offset) : offset;
}

void TremorsComponent::step() {
  if (!canTremor) return;
  // A move out and its move back cancel only when both run to their end. A resume in mid-step
  // leaves part of an offset behind, and such remainders could add up without this check.
  if (std::abs(head_->x() - homeX_) > shiver_.driftLimit ||
      std::abs(head_->y() - homeY_) > shiver_.driftLimit)
    head_->setPosition(homeX_, homeY_);
  offsetX_ = drawOffset();
  offsetY_ = drawOffset();
  move(offsetX_, offsetY_, &TremorsComponent::moveBack);
}

void TremorsComponent::moveBack() {
  // Uses the offsets kept by step: a move of (2, −1) is followed by one of (−2, 1).
  move(-offsetX_, -offsetY_, &TremorsComponent::step);
}

void TremorsComponent::move(double dx, double dy, void (TremorsComponent::*then)()) {
  const auto self = rt::self(this);
  rt::tween::to(mover_, HALF_STEP, {{"x", by(dx)}, {"y", by(dy)}},
                {.ease = rt::ease::linear, .onComplete = {self, then}});
}
