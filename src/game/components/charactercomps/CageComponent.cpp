/*
 * Breaks the cage's locks one per call and opens the cage after the last. init pairs each numbered
 * hotspot with the lock and chain of the same number and sets remaining_ to their count; doSnap
 * counts it down and at zero schedules openCage. A lock or chain absent from the look is skipped,
 * while the door, front and back are required.
 */
#include "components/charactercomps/CageComponent.h"

#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double FALL = 200;

void setLook(const std::shared_ptr<rt::Container>& lock, bool broken) {
  if (!lock) return;
  if (const auto normal = lock->getChildByName("normal")) normal->setVisible(!broken);
  if (const auto look = lock->getChildByName("broken")) look->setVisible(broken);
}

}  // namespace

void CageComponent::init() {
  for (auto& hotspot : numbered("lockHotspot_")) {
    // The size before the push is this hotspot's number, so the first one takes "lock_0" and
    // "chain_0".
    const std::string n = std::to_string(locks_.size());
    hotspot->setVisible(false);
    hotspot->setId(hotspot->name());
    auto lock = character->getChild<rt::Container>("lock_" + n);
    setLook(lock, false);
    locks_.push_back(
        {std::move(hotspot), std::move(lock), character->getChildByName("chain_" + n), false});
  }
  remaining_ = static_cast<int>(locks_.size());
  door_ = part("cageDoor");
  front_ = part("cageFront");
  back_ = part("cageBack");
}

bool CageComponent::doSnap(const rt::DisplayObject& hotspot) {
  for (auto& lock : locks_) {
    if (lock.snapped || !lock.hotspot->hitTestObject(hotspot)) continue;
    if (lock.lock) {
      setLook(lock.lock, true);
      // The turn lies between -45 and 45; a draw of 0.5 gives none.
      const double turn = -45 + 90 * rt::random(rt::RandomStream::Looks);
      rt::tween::to(lock.lock, 0.8, {{"y", lock.lock->y() + FALL}, {"rotation", turn}},
                    {.ease = rt::ease::sineIn});
      rt::tween::to(lock.lock, 0.3, {{"autoAlpha", 0}}, {.delay = 0.4, .ease = rt::ease::sineIn});
    }
    if (lock.chain)
      rt::tween::to(lock.chain, 0.8, {{"y", lock.chain->y() + FALL}, {"autoAlpha", 0}},
                    {.delay = 0.2, .ease = rt::ease::sineIn});
    lock.snapped = true;
    unlockDone.dispatch(lock.hotspot->id());
    SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_BREAK_LOCK,
                                {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
    // Snapped locks are skipped above, so each lock counts once and zero is reached once. A look
    // without lock hotspots never gets here and never completes.
    if (--remaining_ == 0) {
      burstOn(*lock.hotspot);
      // The lock's fade ends at 0.4 + 0.3 = 0.7 s, which is when the door starts to move.
      rt::anim::delayedCall(0.7, {rt::self(this), &CageComponent::openCage});
      report(QuestEnum::QUEST_CAGE);
      complete_ = true;
    }
    return true;
  }
  return false;
}

void CageComponent::openCage() {
  rt::tween::to(door_, 0.5, {{"x", 5}}, {.ease = rt::ease::sineInOut});
  for (const auto& clip : {door_, front_, back_})
    rt::tween::to(clip, 0.5, {{"autoAlpha", 0}}, {.delay = 0.5, .ease = rt::ease::sineIn});
}
