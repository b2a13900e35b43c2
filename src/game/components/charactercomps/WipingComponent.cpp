/*
 * Feeds the tool point to wipeSpots over the rheum list, and passes on each started fade and the
 * all-clear answer.
 */
#include "components/charactercomps/WipingComponent.h"

#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"

void WipingComponent::init() {
  // The id takes the list's size before the push, so the first spot gets "rheum_0".
  for (auto& clip : numbered("eyeRheum_"))
    rheum_.push_back({std::move(clip), "rheum_" + std::to_string(rheum_.size()), false});
  sound_ = preparedWipeSound(SoundBootstrap::SOUND_WIPE);
}

void WipingComponent::doWipe(rt::Point point) {
  const bool allClear = wipeSpots(rheum_, point, sound_.get(), 1, [this](const WipeSpot& spot) {
    burstOn(*spot.clip);
    unlockDone.dispatch(spot.id);
  });
  // Spots left untouched by this call still count, so one visible spot elsewhere holds the report
  // back.
  if (!allClear) return;
  report(QuestEnum::QUEST_EYE_WIPE);
  complete_ = true;
}

void WipingComponent::pauseSound() {
  if (sound_) sound_->pause();
}
