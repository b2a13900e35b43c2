#pragma once

#include <map>
#include <memory>
#include <string>

#include "menu/MenuList.h"
#include "runtime/lifetime/Singleton.h"

// The six pets' shelves: 39 items, built once, in six menus of ten under their menu ids.
// Promises:
// - one instance for the run, reached by getInstance(); everything is built on the first call,
//   which needs the art registry ready, and never rebuilt;
// - an item that stands in several menus is one object with one state; after building it sits in
//   the last menu that took it, until a shelf takes its menu back;
// - every item starts unblocked, its id the key of the tool a press on it takes.
class MenuData {
 public:
  static constexpr const char* PUPPY_MENU = "menu.puppy_menu";
  static constexpr const char* KITTY_MENU = "menu.kitty_menu";
  static constexpr const char* PONY_MENU = "menu.pony_menu";
  static constexpr const char* BUNNY_MENU = "menu.bunny_menu";
  static constexpr const char* CHIPMUNK_MENU = "menu.chipmunk_menu";
  static constexpr const char* BEAR_MENU = "menu.bear_menu";

  explicit MenuData(rt::SingletonKey);
  static std::shared_ptr<MenuData> getInstance();

  // None for a string that is no menu id.
  std::shared_ptr<MenuList> getMenuList(const std::string& id) const;

 private:
  std::map<std::string, std::shared_ptr<MenuList>> menuDict;
};
