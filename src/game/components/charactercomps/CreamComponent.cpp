/*
 * Covers a pet's blisters with cream, one for each successful touch, and removes blisters and
 * creams together after the last. init pairs creams and blisters by index; applyCream changes the
 * state at once and leaves fill, sound and clean-up to tweens and delayed calls. A touch made
 * while one fill still swells can therefore already heal the next cream.
 */
#include "components/charactercomps/CreamComponent.h"

#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

void CreamComponent::init() {
  for (const auto& found : numbered("cream_")) {
    auto clip = containerPart(found->name());
    auto inside = requireChild(*character, found->name() + "/inside", "CreamComponent");
    auto hotspot = requireChild(*character, found->name() + "/hotspot", "CreamComponent");
    inside->setAlpha(0);
    inside->setScaleX(0);
    hotspot->setAlpha(0);
    creams_.push_back({std::move(clip), std::move(inside), false});
  }
  blisters_ = numbered("blister_");
  for (const auto& blister : blisters_)
    blister->setId(blister->name());
  // With no creams this is 0 and applyCream's loop never runs, so the quest is never reported and
  // complete_ stays false.
  remaining_ = static_cast<int>(creams_.size());
}

void CreamComponent::applyCream(const rt::DisplayObject& hotspot) {
  for (std::size_t i = 0; i < creams_.size(); ++i) {
    auto& cream = creams_[i];
    if (cream.healed || !cream.clip->hitTestObject(hotspot)) continue;
    rt::tween::to(cream.inside, 0.5, {{"scaleX", 1.2}, {"autoAlpha", 1}},
                  {.ease = rt::ease::sineOut});
    rt::tween::to(cream.inside, 0.2, {{"scaleX", 1}}, {.delay = 0.5, .ease = rt::ease::elasticOut});
    const auto self = rt::self(this);
    rt::anim::delayedCall(0.4, {self, &CreamComponent::bloop});
    burstOn(*cream.clip, 0.7);
    cream.healed = true;
    // Listeners run before remaining_ drops, so during the last dispatch getComplete still returns
    // false. A cream without a blister gets a made-up id: with two blisters, the third cream sends
    // "blister_2".
    creamDone.dispatch(i < blisters_.size() ? blisters_[i]->id() : "blister_" + std::to_string(i));
    if (--remaining_ == 0) {
      complete_ = true;
      report(QuestEnum::QUEST_CREAM);
      // The last fill settles at 0.5 + 0.2 = 0.7 s, when its burst is also due, so clearing at 0.9
      // s cuts off neither.
      rt::anim::delayedCall(0.9, {self, &CreamComponent::clearAway});
    }
    return;
  }
}

void CreamComponent::bloop() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_CREAM_BLOOP,
                              {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
}

void CreamComponent::clearAway() {
  for (const auto& blister : blisters_)
    blister->setVisible(false);
  for (const auto& cream : creams_)
    rt::tween::to(cream.clip, 0.3, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
}
