#pragma once

#include <memory>
#include <vector>

#include "menu/listitems/BasicListItem.h"

// An outfit collection's icon: each press shows its next picture (the children item_0, item_1,
// … of its art), after the last the first again. It steps with the presses only, not with the
// outfit the pet wears, and a restore leaves it where it is.
class CollectionItem : public BasicListItem {
 public:
  CollectionItem(rt::CreateKey key, std::shared_ptr<rt::Container> picture);

  const char* className() const override { return "CollectionItem"; }

  void reset() override;
  int shownIndex() const { return index_; }

 protected:
  void animate() override;

 private:
  void show(int index);

  std::vector<std::shared_ptr<rt::DisplayObject>> pictures_;
  int index_ = 0;
};
