/*
 * Lets one touch of the dropper treat all the eyes, then fades the redness. canUseDrops comes
 * first and gives the points to snap to; doSnap then starts the timed healing that ends in
 * dropsDone.
 */
#include "components/charactercomps/EyeDropsComponent.h"

#include "components/ToolContact.h"
#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

void EyeDropsComponent::init() {
  eyesRed_ = part("eyesRed");
  for (auto& clip : numbered("eyeHotspot_")) {
    clip->setVisible(false);
    eyes_.push_back({std::move(clip), false});
  }
}

std::optional<std::vector<rt::Point>> EyeDropsComponent::canUseDrops(
    const rt::DisplayObject& hotspot) {
  if (snapped_) return std::nullopt;
  for (auto& touched : eyes_) {
    if (!touched.clip->hitTestObject(hotspot)) continue;
    // Marked before the loop below, so unlockDone goes out only for the other eyes.
    touched.checked = true;
    snapped_ = true;
    for (auto& eye : eyes_) {
      if (eye.checked) continue;
      eye.checked = true;
      unlockDone.dispatch(EYE_ID);
    }
    std::vector<rt::Point> points;
    for (const auto& eye : eyes_)
      points.push_back(*ToolContact::snapPoint(*eye.clip));
    return points;
  }
  return std::nullopt;
}

void EyeDropsComponent::doSnap() {
  // Completion is visible at once, but the quest report waits for the fade to end at 2.5 + 0.5 = 3
  // s; the burst at 2.8 s falls within that fade.
  complete_ = true;
  const auto self = rt::self(this);
  rt::tween::to(eyesRed_, 0.5, {{"autoAlpha", 0}},
                {.delay = 2.5,
                 .ease = rt::ease::sineIn,
                 .onComplete = {self, &EyeDropsComponent::dropsDone}});
  burstOn(*eyesRed_, 2.8);
}

void EyeDropsComponent::dropsDone() {
  report(QuestEnum::QUEST_EYE_DROPS);
}
