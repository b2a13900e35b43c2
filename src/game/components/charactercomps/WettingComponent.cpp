/*
 * Moves a pet from dirty to wet to dry. doWash removes washable dirt and fades wetness in under
 * the same water shape, and doWipe fades the wetness out again through wipeSpots. The two share
 * each wetness spot's alpha and wipeInProgress flag, so washing has to undo what wiping set. Dirt
 * only ever leaves its list, while wetness spots stay and can go round again.
 */
#include "components/charactercomps/WettingComponent.h"

#include <utility>

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

namespace {
constexpr double WIPE_VOLUME = 3;

bool underWater(const rt::DisplayObject& hotspot, const rt::DisplayObject& spot) {
  const rt::Point at = spot.parent() ? spot.parent()->localToGlobal({spot.x(), spot.y()})
                                     : rt::Point{spot.x(), spot.y()};
  return hotspot.hitTestPoint(at.x, at.y, true);
}
}  // namespace

WettingComponent::WettingComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                   std::optional<Spots> dirt, std::optional<Spots> wetness)
    : ConditionComponent(key, std::move(clip)),
      givenDirt_(std::move(dirt)),
      givenWetness_(std::move(wetness)) {}

void WettingComponent::init() {
  for (auto& clip : givenDirt_ ? *givenDirt_ : numbered("dirt_"))
    dirt_.push_back({std::move(clip), false});
  const bool collected = !givenWetness_;
  for (auto& clip : givenWetness_ ? *givenWetness_ : numbered("wetness_")) {
    // Only clips collected from the look are made dry; a list handed in keeps the alpha it came
    // with.
    if (collected) clip->setAlpha(0);
    // Read before the push, which moves the clip pointer away before it would reach the id.
    std::string id = clip->name();
    wetness_.push_back({std::move(clip), std::move(id), false});
  }
  givenDirt_.reset();
  givenWetness_.reset();
}

void WettingComponent::doWash(const rt::DisplayObject& hotspot) {
  for (auto it = dirt_.begin(); it != dirt_.end();) {
    const auto& clip = it->clip;
    if (!(it->isWashable || noSoapNeeded) || !underWater(hotspot, *clip)) {
      ++it;
      continue;
    }
    rt::tween::to(
        clip, 0.5, {{"autoAlpha", 0}},
        {.ease = rt::ease::sineIn, .onComplete = [c = clip.get()] { c->removeFromParent(); }});
    burstOn(*clip, 0.3);
    // Comes after the tween and the burst, because clip is a reference into the entry erased here.
    it = dirt_.erase(it);
    // Checked only after an erase, so a pet that never had dirt sends no report.
    if (dirt_.empty()) {
      report(QuestEnum::QUEST_DIRT);
      dirtComplete_ = true;
    }
  }
  for (auto& spot : wetness_) {
    if (spot.clip->alpha() >= 1 || !underWater(hotspot, *spot.clip)) continue;
    reopen(QuestEnum::QUEST_WET);
    wetComplete_ = false;
    // With the flag left set, wipeSpots would count the wet spot as clear and never start its
    // fade-out again.
    spot.wipeInProgress = false;
    rt::tween::to(spot.clip, 0.5, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
  }
}

void WettingComponent::doWipe(rt::Point point) {
  const bool allClear = wipeSpots(wetness_, point, wipeSound_.get(), WIPE_VOLUME,
                                  [this](const WipeSpot& spot) { burstOn(*spot.clip); });
  // With no wetness spots at all wipeSpots answers true, so the first wipe already reports.
  if (!allClear) return;
  report(QuestEnum::QUEST_WET);
  wetComplete_ = true;
}

void WettingComponent::pauseSound() {
  if (wipeSound_) wipeSound_->pause();
}

void WettingComponent::setWipeSoundString(const std::string& key) {
  wipeSoundKey_ = key;
  wipeSound_ = preparedWipeSound(key);
}
