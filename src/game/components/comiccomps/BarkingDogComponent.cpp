/*
 * Plays a fixed script of two barks and a meow out of delayed calls, which resume schedules
 * together. pause drops the pending ones and sets a flag that bark and meow check too, so a call
 * that still arrived would do nothing.
 */
#include "components/comiccomps/BarkingDogComponent.h"

#include "data/SoundBootstrap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {
void playEffect(const char* key) {
  if (const auto sfx = SoundBootstrap::sfx()) sfx->play(key);
}
}  // namespace

BarkingDogComponent::BarkingDogComponent(rt::CreateKey, std::shared_ptr<rt::Container> dog)
    : bark_(dog->getChildByName("bark")) {}

void BarkingDogComponent::init() {
  if (bark_) bark_->setVisible(false);
}

void BarkingDogComponent::pause() {
  rt::anim::killDelayedCallsOf(shared_from_this());
  if (bark_) bark_->setVisible(false);
  paused_ = true;
}

void BarkingDogComponent::resume() {
  paused_ = false;
  const auto self = rt::self(this);
  // Drops what an earlier resume scheduled, so two resumes in a row leave one script running and
  // not two overlapping ones.
  rt::anim::killDelayedCallsOf(self);
  rt::anim::delayedCall(0, {self, &BarkingDogComponent::bark, true});
  rt::anim::delayedCall(0.1, {self, &BarkingDogComponent::bark, false});
  rt::anim::delayedCall(0.3, {self, &BarkingDogComponent::bark, true});
  rt::anim::delayedCall(0.4, {self, &BarkingDogComponent::bark, false});
  rt::anim::delayedCall(1.1, {self, &BarkingDogComponent::meow});
}

void BarkingDogComponent::bark(bool shown) {
  if (paused_) return;
  if (shown) playEffect(SoundBootstrap::SOUND_COMIC_DOG_BARK);
  if (bark_) bark_->setVisible(shown);
}

void BarkingDogComponent::meow() {
  if (!paused_) playEffect(SoundBootstrap::SOUND_COMIC_CAT_MEOW);
}
