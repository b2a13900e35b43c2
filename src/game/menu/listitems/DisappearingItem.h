#pragma once

#include "menu/listitems/BasicListItem.h"

// A tool's icon that hides while its tool is out and shows again when the tool comes back.
class DisappearingItem : public BasicListItem {
 public:
  using BasicListItem::BasicListItem;

  const char* className() const override { return "DisappearingItem"; }

  void restoreStep() override { setVisible(true); }

 protected:
  void animate() override { setVisible(false); }
};
