/*
 * Lays out a ten-slot shelf in two columns and keeps each item in step with the shutter of the
 * same index. The shutters are built once in the constructor, while the items are read from the
 * current menu list on every call. A press travels from the item through the list to
 * onMenuItemClicked, which records the slot and passes the id on. setMenuList resets the items but
 * places nothing; animateIn then sets positions, press boxes and shutter frames, and makes the
 * shutters visible.
 */
#include "menu/DualColumnMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/AppData.h"
#include "data/SoundBootstrap.h"
#include "menu/listitems/CollectionItem.h"
#include "menu/listitems/SequencingItem.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {

// Heights and shutter art shared by the left and right slot of a row; the x comes from slotX.
struct Row {
  double itemY;
  const char* shutterArt;
  double shutterY;
};

// One row of both columns; the shutters do not sit on the items' 128-unit grid.
const Row kRows[DualColumnMenu::PER_COLUMN] = {
    {240, "menu.top_shelf_window_view", 257}, {368, "menu.shelf_window_view", 382},
    {496, "menu.shelf_window_view", 509},     {624, "menu.shelf_window_view", 634},
    {752, "menu.shelf_window_view", 758},
};

bool onLeft(int slot) {
  return slot < DualColumnMenu::PER_COLUMN;
}

// Slots 2 and 7 share row 2, since 7 % 5 = 2.
const Row& rowOf(int slot) {
  return kRows[slot % DualColumnMenu::PER_COLUMN];
}

// The columns mirror each other: 88 in from the left edge, or NEW_WIDTH - 88.
double slotX(int slot) {
  return onLeft(slot) ? DualColumnMenu::SLOT_INSET
                      : AppData::NEW_WIDTH - DualColumnMenu::SLOT_INSET;
}

bool isCollection(const BasicListItem& item) {
  return dynamic_cast<const CollectionItem*>(&item) != nullptr;
}

// The sign goes into the operator and the size after it: by = -200 gives "-=200.000000", a shift
// from where the object stands.
void slide(const std::shared_ptr<rt::DisplayObject>& object, double by) {
  const std::string step = (by < 0 ? "-=" : "+=") + std::to_string(by < 0 ? -by : by);
  rt::tween::to(object, DualColumnMenu::SLIDE_TIME, {{"x", step.c_str()}},
                {.ease = rt::ease::sineIn});
}

}  // namespace

DualColumnMenu::DualColumnMenu(rt::CreateKey)
    : background_(rt::make<rt::Container>()),
      itemsContainer_(rt::make<rt::Container>()),
      shuttersContainer_(rt::make<rt::Container>()) {
  addChild(background_);
  addChild(itemsContainer_);
  addChild(shuttersContainer_);
  for (int slot = 0; slot < SLOTS; ++slot) {
    shutters_[static_cast<std::size_t>(slot)] =
        rt::create<WindowItem>(AssetFactory::getAsset(rowOf(slot).shutterArt));
    shuttersContainer_->addChild(shutters_[static_cast<std::size_t>(slot)]);
  }
  // The shutters are added above the items, so with input on they would catch the presses meant
  // for them.
  shuttersContainer_->setMouseEnabled(false);
  shuttersContainer_->setMouseChildren(false);
  // Hidden until animateIn has given them their places.
  shuttersContainer_->setVisible(false);
}

void DualColumnMenu::setBackground(std::shared_ptr<rt::DisplayObject> left,
                                   std::shared_ptr<rt::DisplayObject> right) {
  background_->removeChildren();
  leftColumn_ = std::move(left);
  rightColumn_ = std::move(right);
  // Mirrored about its own origin, which is why placeColumns puts it at NEW_WIDTH and not at
  // NEW_WIDTH less its width. The right column must not be null here.
  rightColumn_->setScaleX(-rightColumn_->scaleX());
  placeColumns();
  background_->addChild(leftColumn_);
  background_->addChild(rightColumn_);
}

// The null checks let animateIn run before a background is set.
void DualColumnMenu::placeColumns() {
  if (leftColumn_) leftColumn_->setX(0);
  if (rightColumn_) rightColumn_->setX(AppData::NEW_WIDTH);
}

void DualColumnMenu::setMenuList(const std::shared_ptr<MenuList>& list) {
  currentItem_ = 0;
  itemsContainer_->removeChildren();
  itemsContainer_->addChild(list);
  // Must come before reset(), which reaches the new items through getItems().
  menuList_ = list;
  reset();
  list->menuItemClicked.add(rt::self(this), &DualColumnMenu::onMenuItemClicked);
}

// The static empty vector keeps the returned reference valid without a list, so callers simply
// loop zero times.
const std::vector<std::shared_ptr<BasicListItem>>& DualColumnMenu::getItems() const {
  static const std::vector<std::shared_ptr<BasicListItem>> none;
  return menuList_ ? menuList_->getItems() : none;
}

// Tweens are killed before positions are set, or an unfinished slide would go on moving x
// afterwards.
void DualColumnMenu::animateIn() {
  for (const auto& column : {leftColumn_, rightColumn_})
    if (column) rt::tween::killTweensOf(column);
  placeColumns();
  const auto& items = getItems();
  for (int slot = 0; slot < SLOTS; ++slot) {
    const auto& shutter = shutters_[static_cast<std::size_t>(slot)];
    rt::tween::killTweensOf(shutter);
    shutter->setPosition(slotX(slot), rowOf(slot).shutterY);
    shutter->setScaleX(onLeft(slot) ? 1 : -1);
    // With 7 items, slots 7 to 9 still get a placed shutter but have no item to place.
    if (slot >= static_cast<int>(items.size())) continue;
    const auto& item = items[static_cast<std::size_t>(slot)];
    rt::tween::killTweensOf(item);
    // A sequencing item sits higher by half its shown picture: 60 high in the top row gives y =
    // 240 - 30 = 210. Once all its pieces are taken the raise is 0.
    double raise = 0;
    if (const auto* sequence = dynamic_cast<const SequencingItem*>(item.get()))
      if (const auto picture = sequence->shownPicture()) raise = picture->height() / 2;
    item->setPosition(slotX(slot), rowOf(slot).itemY - raise);
  }
  shuttersContainer_->setVisible(true);
  // Brings back items that another menu has taken, before slotBox converts coordinates through
  // their place in the display tree.
  if (menuList_) menuList_->initList();
  // Needs a pass of its own after the placing loop, because a slot's box also depends on where the
  // next shutter stands.
  for (std::size_t slot = 0; slot < items.size() && slot < SLOTS; ++slot)
    items[slot]->setPressBox(slotBox(static_cast<int>(slot), *items[slot]));
  // Showing the item again also undoes the hiding of a DisappearingItem whose tool was out.
  for (std::size_t slot = 0; slot < items.size() && slot < SLOTS; ++slot) {
    items[slot]->setVisible(true);
    if (items[slot]->restricted())
      shutters_[slot]->closeWindow();
    else
      shutters_[slot]->openWindow();
  }
  // Has to follow the loop above, which opens the collections' shutters too; closing them here
  // cancels the pending open step.
  lockCollections();
}

// An icon is drawn smaller than its slot, and smaller than a fingertip on a phone: the whole
// slot's picture takes the press, each row ending where the next one's begins.
rt::Rect DualColumnMenu::slotBox(int slot, const rt::DisplayObject& item) const {
  const auto& shutters = *shuttersContainer_;
  rt::Rect box = shutters_[static_cast<std::size_t>(slot)]->getBounds(&shutters);
  // Slots 4 and 9 end their columns and keep their full height, as slot 5 is back at the top.
  // Elsewhere an overlap is cut: a box from 250 to 390 with the next at 382 becomes 132 high. A
  // gap between rows is not filled.
  if ((slot + 1) % PER_COLUMN != 0) {
    const rt::Rect next = shutters_[static_cast<std::size_t>(slot + 1)]->getBounds(&shutters);
    box = rt::Rect::of(box.x, box.y, box.width, std::min(box.bottom(), next.y) - box.y);
  }
  // Two opposite corners are converted, then sorted: if the item is mirrored, from.x = 40 and to.x
  // = -40 still give x = -40 and width 80.
  const rt::Point from = item.globalToLocal(shutters.localToGlobal({box.x, box.y}));
  const rt::Point to = item.globalToLocal(shutters.localToGlobal({box.right(), box.bottom()}));
  return rt::Rect::of(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                      std::abs(to.y - from.y));
}

// Each item and shutter moves by the width of its own column, so it keeps its place on the art
// while leaving. Without art for a side the distance is 0.
void DualColumnMenu::animateOut() {
  const double leftBy = leftColumn_ ? -leftColumn_->width() : 0;
  const double rightBy = rightColumn_ ? rightColumn_->width() : 0;
  const auto& items = getItems();
  for (int slot = 0; slot < SLOTS; ++slot) {
    const double by = onLeft(slot) ? leftBy : rightBy;
    slide(shutters_[static_cast<std::size_t>(slot)], by);
    if (slot < static_cast<int>(items.size())) slide(items[static_cast<std::size_t>(slot)], by);
  }
  if (leftColumn_) slide(leftColumn_, leftBy);
  if (rightColumn_) slide(rightColumn_, rightBy);
}

void DualColumnMenu::restrict(const std::string& id) {
  const auto& items = getItems();
  for (std::size_t slot = 0; slot < items.size() && slot < SLOTS; ++slot) {
    if (items[slot]->id() != id) continue;
    items[slot]->restrict();
    shutters_[slot]->closeWindow();
  }
}

void DualColumnMenu::unrestrict(const std::string& id) {
  const auto& items = getItems();
  for (std::size_t slot = 0; slot < items.size() && slot < SLOTS; ++slot) {
    if (items[slot]->id() != id) continue;
    items[slot]->unrestrict();
    shutters_[slot]->openWindow();
  }
  // Played once after the loop, however many slots share the id.
  playWindowSound();
}

void DualColumnMenu::lockCollections() {
  const auto& items = getItems();
  for (std::size_t slot = 0; slot < items.size() && slot < SLOTS; ++slot) {
    if (isCollection(*items[slot])) {
      items[slot]->disable();
      shutters_[slot]->closeWindow();
    } else {
      // Clears the blocked switch only: a restricted item still has no press listener, and its
      // shutter is left as it is.
      items[slot]->enable();
    }
  }
}

// Swaps the phase: collections take presses and treatments are blocked. Unlike lockCollections, it
// moves the shutters of both kinds.
void DualColumnMenu::unlockCollections() {
  const auto& items = getItems();
  for (std::size_t slot = 0; slot < items.size() && slot < SLOTS; ++slot) {
    if (isCollection(*items[slot])) {
      items[slot]->enable();
      shutters_[slot]->openWindow();
    } else {
      items[slot]->disable();
      shutters_[slot]->closeWindow();
    }
  }
  playWindowSound();
}

// Uses the locked switch, so a later unlockMenu does not free an item that is blocked for the
// phase.
void DualColumnMenu::lockMenu() {
  for (const auto& item : getItems())
    item->lock();
}

void DualColumnMenu::unlockMenu() {
  for (const auto& item : getItems())
    item->unlock();
}

// Before any press this is the first item; null without a list or with an empty one.
std::shared_ptr<BasicListItem> DualColumnMenu::current() const {
  const auto& items = getItems();
  if (currentItem_ < 0 || currentItem_ >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(currentItem_)];
}

void DualColumnMenu::restoreItem() {
  if (const auto item = current()) item->restore();
}

void DualColumnMenu::restoreStep() {
  if (const auto item = current()) item->restoreStep();
}

// Items of other kinds ignore the tint even when the id matches.
void DualColumnMenu::setItemColor(const std::string& id, std::uint32_t tint) {
  for (const auto& item : getItems())
    if (item->id() == id)
      if (auto* sequence = dynamic_cast<SequencingItem*>(item.get())) sequence->setColor(tint);
}

// Locked and restricted are cleared here and blocked by lockCollections, which sets it again for
// the collections. The treatments' shutters wait for animateIn.
void DualColumnMenu::reset() {
  for (const auto& item : getItems()) {
    item->unlock();
    item->unrestrict();
    item->reset();
  }
  lockCollections();
}

// The slot is stored before the dispatch, so a listener that calls restoreItem reaches the item
// just pressed. If slots 2 and 6 share the id, 6 is kept.
void DualColumnMenu::onMenuItemClicked(const std::string& id) {
  const auto& items = getItems();
  for (std::size_t slot = 0; slot < items.size(); ++slot)
    if (items[slot]->id() == id) currentItem_ = static_cast<int>(slot);
  menuOptionClicked.dispatch(id);
}

// Stays silent while there is no sound group.
void DualColumnMenu::playWindowSound() {
  if (SoundBootstrap::sfxGroup) SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_WINDOW);
}
