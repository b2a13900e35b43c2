/*
 * Shows one outfit item at a time, either revealed from white or at once. Every change begins with
 * hideAll, which leaves each item invisible, fully white and at alpha 0; reveal and showAtOnce
 * both build on that state.
 */
#include "components/charactercomps/GalleryComponent.h"

#include <string>

#include "runtime/anim/Tween.h"

namespace {
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr double REVEAL_SECONDS = 0.7;
constexpr double REVEAL_START_ALPHA = 0.95;
}  // namespace

void GalleryComponent::init() {
  items_ = itemsOf(*character);
  hideAll();
  index_ = -1;
}

GalleryComponent::Items GalleryComponent::itemsOf(const rt::Container& outfit) {
  Items items;
  while (auto item = outfit.getChildByName("item_" + std::to_string(items.size())))
    items.push_back(std::move(item));
  return items;
}

void GalleryComponent::hideAll() {
  // Stopped before hiding, or a reveal still running would go on raising the alpha and clearing
  // the tint of an item just reset.
  rt::tween::killChildTweensOf(*character);
  hide(items_);
}

void GalleryComponent::hide(const Items& items) {
  for (const auto& item : items) {
    item->setVisible(false);
    item->setTint(WHITE, 1);
    item->setAlpha(0);
  }
}

void GalleryComponent::reveal(const std::shared_ptr<rt::DisplayObject>& item) {
  item->setAlpha(REVEAL_START_ALPHA);
  item->setVisible(true);
  // The tint runs from the full white that hide left to none; reveal does not set it, so an item
  // not hidden first would show no white flash.
  rt::tween::to(item, REVEAL_SECONDS, {{"tint", rt::Tint{WHITE, 0}}, {"alpha", 1}},
                {.ease = rt::ease::quintOut});
}

void GalleryComponent::showAtOnce(const std::shared_ptr<rt::DisplayObject>& item) {
  item->setTint(WHITE, 0);
  item->setAlpha(1);
  item->setVisible(true);
}

// At the middle of the item shown: the burst belongs on the clothes, wherever the art puts the
// outfit clip's origin.
void GalleryComponent::burst() {
  if (!holds(index_)) return;
  const rt::DisplayObject* look = character->parent();
  const rt::Rect b = items_[static_cast<std::size_t>(index_)]->getBounds(look);
  showParticles.dispatch(b.x + b.width / 2, b.y + b.height / 2);
}

void GalleryComponent::showNextItem() {
  hideAll();
  ++index_;
  if (!holds(index_)) {
    index_ = -1;
    return;
  }
  reveal(items_[index_]);
  burst();
}

void GalleryComponent::showItem(int index) {
  hideAll();
  // index_ survives a miss: at index 1, showItem(-1) clears the outfit, getCurrentItemID still
  // gives 1 and showNextItem then reveals item 2.
  if (!holds(index)) return;
  index_ = index;
  showAtOnce(items_[index_]);
}
