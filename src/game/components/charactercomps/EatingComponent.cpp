/*
 * Runs the puppy's meal as one timeline, built paused in init and replayed from 0 by each
 * startEating. The steps share no counter: each clears all the pictures through hideAll and then
 * shows its own, so a restart or pause in mid-meal leaves no earlier picture behind.
 */
#include "components/charactercomps/EatingComponent.h"

#include "mobile/utils/RequireChild.h"

#include <string>

#include "data/SoundBootstrap.h"
#include "runtime/lifetime/Self.h"

void EatingComponent::init() {
  mouth_ = requireChild(*character, "bark_1", classNameOf(typeid(*this)));
  for (std::size_t i = 0; i < crumbs_.size(); ++i)
    crumbs_[i] =
        requireChild(*character, "crumbs_" + std::to_string(i), classNameOf(typeid(*this)));
  for (std::size_t i = 0; i < tongues_.size(); ++i)
    tongues_[i] =
        requireChild(*character, "tongue_" + std::to_string(i), classNameOf(typeid(*this)));
  // Must follow both loops, since hideAll dereferences the mouth and every array entry.
  hideAll();

  const auto self = rt::self(this);
  eating_ = rt::anim::timeline(self, {.paused = true});
  eating_.call({self, &EatingComponent::doBark, 0}, 0)
      .call({self, &EatingComponent::eatCrumbs, 0}, 0.2)
      .call({self, &EatingComponent::doBark, 1}, 0.4)
      .call({self, &EatingComponent::eatCrumbs, 1}, 0.6)
      .call({self, &EatingComponent::doBark, 2}, 0.8)
      .call({self, &EatingComponent::eatCrumbs, 2}, 1.0)
      .call({self, &EatingComponent::hideAll}, 1.2)
      .call({self, &EatingComponent::showTongue, 0}, 1.7)
      .call({self, &EatingComponent::showTongue, 1}, 1.9)
      .call({self, &EatingComponent::showTongue, 0}, 2.1)
      .call({self, &EatingComponent::showTongue, 1}, 2.3)
      .call({self, &EatingComponent::finish}, 2.5);
}

void EatingComponent::startEating() {
  eating_.restart();
}

// Nothing here continues a held meal from where it stopped; the next startEating begins again at
// the first mouth step.
void EatingComponent::pauseEating() {
  eating_.pause();
  hideAll();
}

void EatingComponent::doBark(int) {
  hideAll();
  mouth_->setVisible(true);
}

void EatingComponent::eatCrumbs(int step) {
  hideAll();
  // Valid steps are 0 to 2; at() throws std::out_of_range for others, after hideAll has already
  // cleared the pictures.
  crumbs_.at(static_cast<std::size_t>(step))->setVisible(true);
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_PUPPY_CHEW_ + std::to_string(step),
                              {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
}

void EatingComponent::showTongue(int step) {
  hideAll();
  tongues_.at(static_cast<std::size_t>(step))->setVisible(true);
}

void EatingComponent::hideAll() {
  mouth_->setVisible(false);
  for (const auto& clip : crumbs_)
    clip->setVisible(false);
  for (const auto& clip : tongues_)
    clip->setVisible(false);
}

void EatingComponent::finish() {
  // The pictures go first, so a listener that calls startEating or shows a step itself is not
  // undone by a later hide.
  hideAll();
  eatingFinished.dispatch();
}
