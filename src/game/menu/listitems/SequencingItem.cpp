/*
 * Walks a position, list_ and index_, through lists of pictures and shows the one it points at.
 * Presses move it on, restores move it back, and showStep redraws after each change.
 */
#include "menu/listitems/SequencingItem.h"

#include <stdexcept>

namespace {

// Checked here because the base class needs the first picture before the constructor's body runs.
std::shared_ptr<rt::DisplayObject> firstOf(const std::vector<SequencingItem::Pictures>& lists) {
  if (lists.empty() || lists.front().empty())
    throw std::invalid_argument("SequencingItem: no pictures");
  return lists.front().front();
}

}  // namespace

SequencingItem::SequencingItem(rt::CreateKey key, Pictures pictures)
    : SequencingItem(key, std::vector<Pictures>{std::move(pictures)}) {}

// The base is initialised first, so firstOf reads the lists before they are moved from.
SequencingItem::SequencingItem(rt::CreateKey key, std::vector<Pictures> lists)
    : BasicListItem(key, firstOf(lists)), lists_(std::move(lists)) {
  for (const auto& list : lists_)
    if (list.empty()) throw std::invalid_argument("SequencingItem: an empty list");
}

void SequencingItem::setColor(std::uint32_t tint) {
  for (const auto& list : lists_)
    tintAll(list, tint);
}

void SequencingItem::tintAll(const Pictures& pictures, std::uint32_t tint) {
  for (const auto& picture : pictures)
    picture->setTint(tint, TINT_AMOUNT);
}

std::shared_ptr<rt::DisplayObject> SequencingItem::shownPicture() const {
  const auto& list = lists_[static_cast<std::size_t>(list_)];
  if (index_ < 0 || index_ >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index_)];
}

void SequencingItem::animate() {
  ++index_;
  // With lists of 2 and 3 pictures, (0,1) steps to (1,0). In the last list, (1,2) steps to (1,3),
  // where shownPicture gives null.
  const bool pastList = index_ >= static_cast<int>(lists_[static_cast<std::size_t>(list_)].size());
  if (pastList && list_ + 1 < static_cast<int>(lists_.size())) {
    ++list_;
    index_ = 0;
  }
  showStep();
}

// The same walk backwards: (1,3) to (1,2), (1,0) to (0,1), and (0,0) stays.
void SequencingItem::restoreStep() {
  --index_;
  if (index_ < 0) {
    if (list_ > 0) {
      --list_;
      index_ = static_cast<int>(lists_[static_cast<std::size_t>(list_)].size()) - 1;
    } else {
      index_ = 0;
    }
  }
  showStep();
}

void SequencingItem::reset() {
  for (const auto& list : lists_)
    tintAll(list, WHITE);
  list_ = 0;
  index_ = 0;
  showStep();
}

void SequencingItem::showStep() {
  // Also drops the first picture, which the base class added as its view.
  removeChildren();
  if (const auto picture = shownPicture()) addChild(picture);
}
