#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menu/MenuList.h"
#include "menu/WindowItem.h"
#include "menu/listitems/BasicListItem.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A care level's tool shelf: two columns at the screen's edges, five slots in each (slots 0 to 4
// left, top to bottom, 5 to 9 right), a shutter over every slot. Promises:
// - made through rt::create; it shows one menu list, given once, and relays each of its presses
//   as menuOptionClicked(tool key), remembering the pressed slot as the current one;
// - the shutters never stop a press: only the items' own states do;
// - restrict and unrestrict act on every item of the id and its shutter; only unrestrict and
//   unlockCollections play the shutter sound; an id no item has changes nothing;
// - animateIn lays everything out at once for the visible width of that moment, shutting exactly
//   the restricted slots and the collections, and undoes a slide-out;
// - animateOut slides each column with its items and shutters off its own edge.
class DualColumnMenu : public rt::Container {
 public:
  static constexpr int SLOTS = 10;
  static constexpr int PER_COLUMN = 5;
  // From the screen edge to the middle of a slot.
  static constexpr double SLOT_INSET = 88;
  static constexpr double SLIDE_TIME = 0.5;

  explicit DualColumnMenu(rt::CreateKey key);

  const char* className() const override { return "DualColumnMenu"; }

  void setBackground(std::shared_ptr<rt::DisplayObject> left,
                     std::shared_ptr<rt::DisplayObject> right);
  void setMenuList(const std::shared_ptr<MenuList>& list);
  void animateIn();
  void animateOut();
  void restrict(const std::string& id);
  void unrestrict(const std::string& id);
  void lockCollections();
  void unlockCollections();
  void lockMenu();
  void unlockMenu();
  void restoreItem();
  void restoreStep();
  void setItemColor(const std::string& id, std::uint32_t tint);
  void reset();
  const std::vector<std::shared_ptr<BasicListItem>>& getItems() const;

  // The slot of the last pressed item, 0 before any press.
  int currentItem() const { return currentItem_; }
  const std::shared_ptr<WindowItem>& shutter(int slot) const {
    return shutters_[static_cast<std::size_t>(slot)];
  }

  rt::Signal<const std::string&> menuOptionClicked;

 private:
  void onMenuItemClicked(const std::string& id);
  void placeColumns();
  rt::Rect slotBox(int slot, const rt::DisplayObject& item) const;
  void playWindowSound();
  std::shared_ptr<BasicListItem> current() const;

  std::shared_ptr<rt::Container> background_, itemsContainer_, shuttersContainer_;
  std::shared_ptr<rt::DisplayObject> leftColumn_, rightColumn_;
  std::array<std::shared_ptr<WindowItem>, SLOTS> shutters_;
  std::shared_ptr<MenuList> menuList_;
  int currentItem_ = 0;
};
