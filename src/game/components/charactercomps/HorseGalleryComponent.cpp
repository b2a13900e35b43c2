#include "components/charactercomps/HorseGalleryComponent.h"

#include <string>
#include <utility>

#include "runtime/anim/Tween.h"

HorseGalleryComponent::HorseGalleryComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> hair,
                                             std::shared_ptr<rt::Clip> second)
    : GalleryComponent(key, std::move(hair)), secondClip_(std::move(second)) {}

void HorseGalleryComponent::init() {
  GalleryComponent::init();
  // A back hair without an item for every style would be left showing by a style it lacks, so
  // it follows only when the two collections match.
  if (secondClip_) {
    auto second = itemsOf(*secondClip_);
    if (second.size() == items_.size()) second_ = std::move(second);
  }
  for (std::size_t i = 0; i < second_.size(); ++i)
    second_[i]->setId(std::to_string(i));
  hideAll();
  showStyleAtOnce(shownStyle(-1));
}

void HorseGalleryComponent::hideAll() {
  GalleryComponent::hideAll();
  if (second_.empty()) return;
  rt::tween::killChildTweensOf(*secondClip_);
  hide(second_);
}

int HorseGalleryComponent::shownStyle(int index) const {
  return index == -1 ? static_cast<int>(items_.size()) - 1 : index;
}

void HorseGalleryComponent::showStyleAtOnce(int style) {
  if (!holds(style)) return;
  showAtOnce(items_[style]);
  if (!second_.empty()) showAtOnce(second_[style]);
}

void HorseGalleryComponent::showNextItem() {
  hideAll();
  ++index_;
  if (!holds(index_)) index_ = 0;
  if (!holds(index_)) return;
  reveal(items_[index_]);
  if (!second_.empty()) reveal(second_[index_]);
  burst();
}

void HorseGalleryComponent::showItem(int index) {
  hideAll();
  // A saved index the art has no style for falls back to the initial look.
  index_ = holds(index) ? index : -1;
  showStyleAtOnce(shownStyle(index_));
}
