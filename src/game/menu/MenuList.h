#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menu/listitems/BasicListItem.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One pet's shelf contents: its ten items in slot order, under the menu id (the object's id()).
// Promises:
// - every press an item reports is relayed as menuItemClicked(id);
// - an item shared with other menus is one object: adding it here takes it out of the menu that
//   held it before; initList takes this menu's items back, in slot order, and never subscribes
//   an item twice.
class MenuList : public rt::Container {
 public:
  MenuList(rt::CreateKey key, const std::string& menuId);

  const char* className() const override { return "MenuList"; }

  void addItem(const std::shared_ptr<BasicListItem>& item);
  void initList();
  const std::vector<std::shared_ptr<BasicListItem>>& getItems() const { return items_; }

  rt::Signal<const std::string&> menuItemClicked;

 private:
  void take(const std::shared_ptr<BasicListItem>& item);
  void onItemClicked(const std::string& id);

  std::shared_ptr<rt::Container> itemContainer_;
  std::vector<std::shared_ptr<BasicListItem>> items_;
};
