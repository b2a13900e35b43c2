/*
 * Pulses the hint circles of the current quest until their spots are done. Circles are registered
 * first; update then starts a pulse on every open match, and pulseShowing_ keeps further updates
 * from restarting it until pulseEnded. completeHelp and setCurrentHelperID only change what the
 * next pulse picks.
 */
#include "components/charactercomps/HelperComponent.h"

#include <algorithm>
#include <utility>

#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"
#include "runtime/sound/SoundManager.h"

void HelperComponent::init() {
  helpSound_ = rt::SoundManager::getInstance().getSound(SoundBootstrap::SOUND_CIRCLES);
  if (!helpSound_) return;
  helpSound_->play({.volume = 1, .startTime = 0, .loops = -1, .allowMultiple = false});
  helpSound_->pause();
}

void HelperComponent::registerHelper(std::shared_ptr<rt::DisplayObject> circle,
                                     const std::string& quest) {
  circles_.push_back({std::move(circle), quest, false});
}

void HelperComponent::completeHelp(const std::string& id) {
  // Every circle with the id is marked, so several may share a spot. An id that matches none
  // changes no mark.
  for (auto& circle : circles_)
    if (circle.clip->id() == id) circle.helpCompleted = true;
  if (std::ranges::all_of(circles_, &Circle::helpCompleted)) stopHelpSound();
}

void HelperComponent::setCurrentHelperID(const std::string& quest) {
  helpEnabled_ = quest != QuestEnum::QUEST_NONE;
  currentHelperID_ = quest;
}

void HelperComponent::update(double) {
  if (!helpEnabled_ || pulseShowing_) return;
  const auto self = rt::self(this);
  for (const auto& circle : circles_) {
    if (circle.helpCompleted || circle.quest != currentHelperID_) continue;
    // Set only when a circle matches, so with none open the gate stays clear and a later quest can
    // pulse at the next update.
    pulseShowing_ = true;
    // The previous pulse ended hidden at alpha 0 and full scale, so all three are reset before
    // each new one.
    circle.clip->setVisible(true);
    circle.clip->setAlpha(1);
    circle.clip->setScale(0);
    rt::tween::to(circle.clip, 1, {{"scale", 1}},
                  {.ease = rt::ease::sineIn, .onComplete = {self, &HelperComponent::pulseEnded}});
    // Ends at 0.5 + 0.5 = 1 s, together with the growth whose end allows the next pulse.
    rt::tween::to(circle.clip, 0.5, {{"autoAlpha", 0}}, {.delay = 0.5, .ease = rt::ease::sineIn});
  }
}

void HelperComponent::stopHelpSound() {
  if (helpSound_) helpSound_->pause();
}

void HelperComponent::pulseEnded() {
  pulseShowing_ = false;
}

std::vector<std::shared_ptr<rt::DisplayObject>> HelperComponent::openCircles(
    const std::string& quest) const {
  std::vector<std::shared_ptr<rt::DisplayObject>> open;
  for (const auto& circle : circles_)
    if (circle.quest == quest && !circle.helpCompleted) open.push_back(circle.clip);
  return open;
}
