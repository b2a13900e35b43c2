/*
 * Holds items in slot order and passes their presses on through one signal.
 */
#include "menu/MenuList.h"

#include "runtime/lifetime/Self.h"

MenuList::MenuList(rt::CreateKey, const std::string& menuId)
    : itemContainer_(rt::make<rt::Container>()) {
  setId(menuId);
  addChild(itemContainer_);
}

void MenuList::addItem(const std::shared_ptr<BasicListItem>& item) {
  items_.push_back(item);
  take(item);
}

// items_ keeps an item even while another menu displays it, which lets this loop take it back.
void MenuList::initList() {
  for (const auto& item : items_)
    take(item);
}

void MenuList::take(const std::shared_ptr<BasicListItem>& item) {
  item->itemClicked.add(rt::self(this), &MenuList::onItemClicked);
  itemContainer_->addChild(item);
}

void MenuList::onItemClicked(const std::string& id) {
  menuItemClicked.dispatch(id);
}
