/*
 * Plays a two-mouth bark from one timeline that init builds and each start rewinds. The timeline's
 * steps swap the mouths through doBark, and its last step calls pauseBarking, so a bark that runs
 * out ends the same way as one stopped from outside.
 */
#include "components/charactercomps/BarkingComponent.h"

#include "mobile/utils/RequireChild.h"

#include "data/SoundBootstrap.h"
#include "runtime/lifetime/Self.h"

void BarkingComponent::init() {
  mouths_[0] = requireChild(*character, "bark_0", classNameOf(typeid(*this)));
  mouths_[1] = requireChild(*character, "bark_1", classNameOf(typeid(*this)));
  for (const auto& mouth : mouths_)
    mouth->setVisible(false);
  sound_ = SoundBootstrap::sfx()->getSound(SoundBootstrap::SOUND_DOG_BARK);

  const auto self = rt::self(this);
  // Created paused, so nothing barks until startBarking restarts it.
  bark_ = rt::anim::timeline(self, {.paused = true});
  bark_.call({self, &BarkingComponent::doBark, 0}, 0)
      .call({self, &BarkingComponent::doBark, 1}, 0.2)
      .call({self, &BarkingComponent::doBark, 0}, 0.4)
      .call({self, &BarkingComponent::doBark, 1}, 0.6)
      .call({self, &BarkingComponent::pauseBarking}, 0.8);
}

void BarkingComponent::startBarking() {
  if (!enabled_) return;
  bark_.restart();
  if (sound_) sound_->play({.volume = 1, .startTime = 0, .loops = 0});
}

void BarkingComponent::pauseBarking() {
  bark_.pause();
  if (sound_) sound_->pause();
  for (const auto& mouth : mouths_)
    mouth->setVisible(false);
}

// A step other than 0 shows the second mouth, so the two are never visible together.
void BarkingComponent::doBark(int step) {
  mouths_[0]->setVisible(step == 0);
  mouths_[1]->setVisible(step != 0);
}
