/*
 * Keeps the thistles still on the pet in one list and remembers by index which one the pliers
 * touched. pullThistles picks that index, and getThistleType and removeThistle then work on it, so
 * a successful pull has to come first. A pull that misses leaves the earlier choice standing.
 */
#include "components/charactercomps/ThistlesComponent.h"

#include <utility>

#include "data/QuestEnum.h"

ThistlesComponent::ThistlesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                     std::optional<Thistles> thistles)
    : ConditionComponent(key, std::move(clip)), given_(std::move(thistles)) {}

void ThistlesComponent::init() {
  for (auto& clip : given_ ? *given_ : numbered("thistles_"))
    left_.push_back({std::move(clip), {}});
  given_.reset();
}

bool ThistlesComponent::pullThistles(const rt::DisplayObject& hotspot) {
  for (std::size_t i = 0; i < left_.size(); ++i) {
    const auto& clip = *left_[i].clip;
    // A clip's x and y are in its parent's space, so the parent converts them; a clip without a
    // parent has them taken as global already.
    const rt::Point at = clip.parent() ? clip.parent()->localToGlobal({clip.x(), clip.y()})
                                       : rt::Point{clip.x(), clip.y()};
    if (!hotspot.hitTestPoint(at.x, at.y, true)) continue;
    current_ = static_cast<int>(i);
    return true;
  }
  return false;
}

std::string ThistlesComponent::getThistleType() const {
  if (customTypes_ && current_ >= 0 && static_cast<std::size_t>(current_) < left_.size())
    return left_[static_cast<std::size_t>(current_)].type;
  return thistleType;
}

void ThistlesComponent::removeThistle() {
  // The index is −1 before the first pull, and may lie past the end later: after the last of three
  // is removed it is still 2, with two left.
  if (current_ < 0 || static_cast<std::size_t>(current_) >= left_.size()) return;
  // A copy of the pointer, because the erase destroys the list's own entry while the clip is still
  // needed below.
  const auto clip = left_[static_cast<std::size_t>(current_)].clip;
  left_.erase(left_.begin() + current_);
  if (left_.empty()) {
    report(QuestEnum::QUEST_THISTLES);
    complete_ = true;
  }
  clip->removeFromParent();
}

void ThistlesComponent::setTypes(const std::string& a, const std::string& b, const std::string& c) {
  customTypes_ = true;
  const std::string types[] = {a, b, c};
  // Types go by place in the list as it stands at this call and then travel with their thistles
  // when others are erased.
  for (std::size_t i = 0; i < 3 && i < left_.size(); ++i)
    left_[i].type = types[i];
}
