/*
 * Cycles an icon through its numbered pictures, one step per press.
 */
#include "menu/listitems/CollectionItem.h"

#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/RequireChild.h"

CollectionItem::CollectionItem(rt::CreateKey key, std::shared_ptr<rt::Container> picture)
    : BasicListItem(key, picture), pictures_(numberedChildren(*picture, "item_")) {
  requireChild(*picture, "item_0", "CollectionItem");
  show(0);
}

void CollectionItem::reset() {
  show(0);
}

void CollectionItem::animate() {
  // With three pictures, index 2 gives (2 + 1) % 3 = 0. The divisor is at least 1 as long as
  // item_0 exists.
  show((index_ + 1) % static_cast<int>(pictures_.size()));
}

void CollectionItem::show(int index) {
  index_ = index;
  for (std::size_t i = 0; i < pictures_.size(); ++i)
    pictures_[i]->setVisible(static_cast<int>(i) == index_);
}
