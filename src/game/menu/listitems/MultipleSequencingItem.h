#pragma once

#include <cstdint>
#include <vector>

#include "menu/listitems/SequencingItem.h"

// The chipmunk's bandages: three runs of pictures (neck, hand, leg) walked one after another.
// Each run carries the colour chosen for it: setColor tints the current run only.
class MultipleSequencingItem : public SequencingItem {
 public:
  MultipleSequencingItem(rt::CreateKey key, std::vector<Pictures> lists)
      : SequencingItem(key, std::move(lists)) {}

  const char* className() const override { return "MultipleSequencingItem"; }

  void setColor(std::uint32_t tint) override {
    tintAll(lists_[static_cast<std::size_t>(list_)], tint);
  }
};
