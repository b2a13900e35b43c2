/*
 * Compares the shower's bubbles with the dirt spots and marks the covered ones soaped. The mark,
 * isWashable, lives in the list that WettingComponent hands out, so this component keeps no copy
 * and sees spots added or removed there. checkDirt writes the marks and the two queries only read
 * them.
 */
#include "components/charactercomps/DirtCheckerComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/QuestEnum.h"

namespace {

// The bubble's place in the spot's parent.
rt::Point besideSpot(const rt::DisplayObject& bubble, const rt::DisplayObject& spot) {
  const rt::Point at{bubble.x(), bubble.y()};
  // Positions under different parents can't be compared directly, so the bubble's goes through
  // stage coordinates. If either has no parent, its raw position is used.
  if (bubble.parent() == spot.parent() || !bubble.parent() || !spot.parent()) return at;
  return spot.parent()->globalToLocal(bubble.parent()->localToGlobal(at));
}

}  // namespace

DirtCheckerComponent::DirtCheckerComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                           std::shared_ptr<ShoweringComponent> showering,
                                           std::shared_ptr<WettingComponent> wetting)
    : ConditionComponent(key, std::move(clip)),
      showering_(std::move(showering)),
      wetting_(std::move(wetting)) {}

void DirtCheckerComponent::checkDirt() {
  checked_ = true;
  const auto& bubbles = showering_->getBubbles();
  for (auto& spot : wetting_->getDirtiness()) {
    if (spot.isWashable) continue;
    const auto& clip = *spot.clip;
    // A spot 80 by 40 has a reach of 40: a bubble 30 across and 20 down is about 36 away and soaps
    // it, while one exactly 40 away does not.
    const double reach = std::max(clip.width(), clip.height()) / 2;
    for (const auto& bubble : bubbles) {
      const rt::Point at = besideSpot(*bubble, clip);
      if (std::hypot(at.x - clip.x(), at.y - clip.y()) < reach) {
        spot.isWashable = true;
        break;
      }
    }
  }
  if (isAllSoapedUp()) report(QuestEnum::QUEST_BUBBLES);
}

bool DirtCheckerComponent::isAllSoapedUp() const {
  return std::ranges::all_of(wetting_->getDirtiness(),
                             [](const auto& spot) { return spot.isWashable; });
}

bool DirtCheckerComponent::isSoapAndDirt() const {
  const auto& dirt = wetting_->getDirtiness();
  // all_of is true for an empty list, so without the empty test a pet with no dirt would count as
  // soaped.
  if (!checked_ || dirt.empty()) return false;
  if (std::ranges::any_of(dirt, [](const auto& spot) { return spot.clip->alpha() == 0; }))
    return false;
  return isAllSoapedUp();
}
