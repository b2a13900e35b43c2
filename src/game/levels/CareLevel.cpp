/*
 * Runs a pet's care level: it sets up the room for a visit and tracks which tools the open quests
 * still keep shut. The setters come first, then placeRoom() builds the pet and shuts the tools,
 * liftRestriction() reopens them as quests close, and resetLevel() readies the next visit.
 * _restrictions stays as set, while tempRestrictions is the visit's copy, in which closed quests
 * are emptied.
 */
#include "levels/CareLevel.h"

#include "components/Lamp.h"
#include "components/display/Displayer.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "levels/LevelsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/ExitState.h"
#include "states/levelstates/IntroComicState.h"

namespace {

using T = ToolsEnum;

struct Group {
  const char* quest;
  std::vector<const char*> tools;
};

// Quests that keep a whole group of tools shut, in place of their own tool, until they are done.
const std::vector<Group>& groups() {
  static const std::vector<Group> table = {
      {QuestEnum::QUEST_ICEBERG,
       {T::SHOWER_TOOL, T::BLOWER_TOOL, T::AEROSOL_TOOL, T::PLIER_TOOL, T::DISINFECTION_TOOL}},
      {QuestEnum::QUEST_CAGE,
       {T::SHOWER_TOOL, T::TOWEL_TOOL, T::EYE_DROPS_TOOL, T::EYE_WIPE_TOOL, T::PLIER_TOOL,
        T::POOP_BIN_TOOL}},
  };
  return table;
}

// Compares text and returns a pointer into the static table, valid for the run; null means the
// quest holds just its own tool.
const Group* groupOf(const std::string& quest) {
  for (const auto& group : groups())
    if (quest == group.quest) return &group;
  return nullptr;
}

std::map<std::string, std::optional<std::string>> workingCopy(
    const std::map<std::string, std::string>& restrictions) {
  std::map<std::string, std::optional<std::string>> copy;
  for (const auto& [quest, tool] : restrictions)
    copy[quest] = tool;
  return copy;
}

}  // namespace

// menu is declared before menuClicked, so it exists when the reference binds to its signal. Giving
// menu another object later would leave the reference on the old one.
CareLevel::CareLevel(rt::CreateKey key)
    : GenericLevel(key), menu(rt::create<DualColumnMenu>()), menuClicked(menu->menuOptionClicked) {
  type = LevelsEnum::LEVEL_TYPE_CARE;
  menu->setBackground(AssetFactory::getAsset("menu.column_menu_view"),
                      AssetFactory::getAsset("menu.column_menu_view"));
}

// The order is the path of a visit, since GenericLevel steps through the states as added.
void CareLevel::buildStates() {
  const auto level = rt::self(this);
  addState(std::make_shared<IntroComicState>(level));
  addState(std::make_shared<CareState>(level));
  addState(std::make_shared<ExitState>(rt::self(this)));
}

void CareLevel::setCharacter(CharacterClass characterClass, const std::string& view, int x, int y) {
  _characterClass = std::move(characterClass);
  _characterView = view;
  _characterXPos = x;
  _characterYPos = y;
}

void CareLevel::setComics(std::vector<std::string> comics) {
  comicsVect = std::move(comics);
}

void CareLevel::setRestrictions(std::map<std::string, std::string> restrictions) {
  _restrictions = std::move(restrictions);
  tempRestrictions = workingCopy(_restrictions);
}

void CareLevel::setTools(std::shared_ptr<MenuList> list) {
  _tools = std::move(list);
  if (_tools) menu->setMenuList(_tools);
}

void CareLevel::initCharacter() {
  if (_character) _character->removeFromParent();
  _character.reset();
  // Calling an empty function would throw, so the level stays without a pet here.
  if (!_characterClass) return;
  _character = _characterClass(AssetFactory::getAsset(_characterView));
  if (!_character) return;
  _character->setPosition(_characterXPos, _characterYPos);
  _character->origX = _characterXPos;
  _character->origY = _characterYPos;
  _character->questsCompleted.addOnce(menu, &DualColumnMenu::unlockCollections);
}

void CareLevel::placeRoom() {
  const auto displayer = Displayer::getInstance();
  displayer->addChildToLayer(DisplayUtils::getAsset("CareLevelBackground"),
                             Displayer::BACKGROUND_LAYER);
  initCharacter();
  if (_character) displayer->addChildToLayer(_character, Displayer::CHARACTER_LAYER);
  displayer->addChildToLayer(menu, Displayer::MENU_LAYER);
  displayer->addChildToLayer(rt::create<Lamp>(), Displayer::CHARACTER_LAYER);
  menu->animateIn();
  applyRestrictions();
}

// Reads the fixed rules, not the visit's copy, so it belongs at the start of a visit. The iceberg
// quest shuts its five group tools, not the tool its own entry names.
void CareLevel::applyRestrictions() {
  for (const auto& [quest, tool] : _restrictions) {
    if (const auto* group = groupOf(quest)) {
      for (const char* held : group->tools)
        menu->restrict(held);
    } else {
      menu->restrict(tool);
    }
  }
}

void CareLevel::liftRestriction(const std::string& quest) {
  // An unknown quest gets an empty entry here and so counts as already closed.
  auto& entry = tempRestrictions[quest];
  const std::optional<std::string> tool = entry;
  entry.reset();
  bool held = false;
  // With two quests on one tool, closing the first finds the tool under the second and keeps it
  // shut. For a quest already closed, tool is empty and equals the entry just emptied, so held
  // becomes true and the empty optional is not dereferenced.
  for (const auto& [key, value] : tempRestrictions)
    held = held || value == tool;
  if (!held) menu->unrestrict(*tool);
  // Only the report that closes the quest reopens its group: a repeated report plays no sounds.
  if (!tool) return;
  if (const auto* group = groupOf(quest))
    for (const char* kept : group->tools)
      menu->unrestrict(kept);
}

void CareLevel::restoreMenuItem() {
  menu->restoreItem();
}

void CareLevel::resetLevel() {
  if (_character) _character->reset();
  tempRestrictions = workingCopy(_restrictions);
  // This empties the menu's own signal, so listeners must be added again for the next visit.
  menuClicked.removeAll();
  menu->reset();
}
