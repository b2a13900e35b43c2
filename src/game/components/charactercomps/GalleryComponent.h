#pragma once

#include <memory>
#include <vector>

#include "components/GenericCharacterComponent.h"
#include "runtime/signal/Signal.h"

// One outfit collection of a pet's healthy look: the outfit clip's children "item_0", "item_1",
// … up to the first missing number, at most one shown. Promises:
// - it starts with nothing shown, at index −1;
// - showNextItem steps −1, 0, 1, …, last, −1, …: each item it shows is revealed from white over
//   0.7 s and bursts at that item's middle (coordinates of the outfit clip's parent); the step
//   past the last takes everything off, with no burst;
// - showItem shows the given item at once, without reveal or burst; −1 (or a number the clip has
//   no item for) takes everything off and leaves the index as it was.
class GalleryComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  virtual void showNextItem();
  virtual int getCurrentItemID() const { return index_; }
  virtual void showItem(int index);

  rt::Signal<double, double> showParticles;

 protected:
  using Items = std::vector<std::shared_ptr<rt::DisplayObject>>;

  void init() override;
  // Every item of the collection off, white and transparent, its running reveals stopped.
  virtual void hideAll();
  // The items of the clip's child series "item_N", in number order.
  static Items itemsOf(const rt::Container& outfit);
  static void hide(const Items& items);
  static void reveal(const std::shared_ptr<rt::DisplayObject>& item);
  static void showAtOnce(const std::shared_ptr<rt::DisplayObject>& item);
  void burst();
  bool holds(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

  Items items_;
  int index_ = -1;
};
