#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "menu/listitems/BasicListItem.h"

// A bandage slot: a run of pictures, one step on per press (the icon, then each piece in turn),
// nothing shown once the last is taken, and a step back per restore, never before the first.
// Promises:
// - the pictures come in one or more lists walked one after another; a step back from a list's
//   first picture lands on the previous list's last;
// - setColor tints pictures at half strength, replacing their previous tint; this kind tints every
//   picture it has;
// - reset shows the very first picture again with every picture washed half white.
class SequencingItem : public BasicListItem {
 public:
  using Pictures = std::vector<std::shared_ptr<rt::DisplayObject>>;

  static constexpr double TINT_AMOUNT = 0.5;
  static constexpr std::uint32_t WHITE = 0xFFFFFF;

  SequencingItem(rt::CreateKey key, Pictures pictures);

  const char* className() const override { return "SequencingItem"; }

  virtual void setColor(std::uint32_t tint);
  void restoreStep() override;
  void reset() override;

  // The picture shown; none once every step is taken.
  std::shared_ptr<rt::DisplayObject> shownPicture() const;
  int currentList() const { return list_; }

 protected:
  SequencingItem(rt::CreateKey key, std::vector<Pictures> lists);
  void animate() override;
  static void tintAll(const Pictures& pictures, std::uint32_t tint);

  std::vector<Pictures> lists_;
  int list_ = 0;
  int index_ = 0;

 private:
  void showStep();
};
