#include "states/levelstates/CareState.h"

#include <memory>
#include <optional>
#include <string>

#include "characters/GenericCharacter.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "menu/listitems/CollectionItem.h"
#include "menu/listitems/SequencingItem.h"
#include "states/levelstates/CarePetParts.h"
#include "tools/GenericTool.h"

namespace {

enum class PickUpHint { FromToolToPoint, SwipeFromToolToPoint };

struct PickUpRow {
  const char* tool;
  PickUpHint hint;
};

const PickUpRow kPickUpHints[] = {
    {ToolsEnum::THERMO_TOOL, PickUpHint::FromToolToPoint},
    {ToolsEnum::FLEA_SPRAY_TOOL, PickUpHint::FromToolToPoint},
    {ToolsEnum::SHINE_SPRAY_TOOL, PickUpHint::FromToolToPoint},
    {ToolsEnum::PILL_TOOL, PickUpHint::FromToolToPoint},
    {ToolsEnum::POOP_BIN_TOOL, PickUpHint::FromToolToPoint},
    {ToolsEnum::POLISH_TOOL, PickUpHint::FromToolToPoint},
    {ToolsEnum::STRAIGHTENER_TOOL, PickUpHint::SwipeFromToolToPoint},
    {ToolsEnum::HAMMER_TOOL, PickUpHint::SwipeFromToolToPoint},
};

const PickUpRow* pickUpRowOf(const std::string& tool) {
  for (const auto& row : kPickUpHints)
    if (tool == row.tool) return &row;
  return nullptr;
}

std::shared_ptr<TutorialComponent> tutorialOf(const std::shared_ptr<GenericCharacter>& pet) {
  return petPart<TutorialComponent>(pet, ToolsEnum::TUTORIAL_COMPONENT);
}

std::optional<std::string> questOf(const std::shared_ptr<GenericCharacter>& pet,
                                   const std::string& tool) {
  const auto hints = tutorialOf(pet);
  return hints ? hints->getQuest(tool) : std::nullopt;
}

// The bag has nothing to point at until the droppings are out.
bool droppingsOut(const std::shared_ptr<GenericCharacter>& pet) {
  const auto pill = petPart<PillComponent>(pet, ToolsEnum::PILL_COMPONENT);
  return pill && pill->isPoop;
}

}  // namespace

void CareState::showTutorial() {
  if (!currentTool) {
    showShelfTutorial();
    return;
  }
  if (character && character->checkQuest(questOf(character, currentTool->id)) &&
      !currentTool->isAnimating)
    showShelfTutorial();
}

void CareState::showShelfTutorial() {
  const auto level = level_.lock();
  if (!tutorial || !level || !character) return;
  tutorial->stopTutorial();
  for (const auto& item : level->menu->getItems()) {
    if (character->checkQuest(questOf(character, item->id()))) continue;
    // A shut or blocked item cannot be taken; pointing at it would leave a child pressing in vain.
    if (item->restricted() || item->blocked()) continue;
    if (dynamic_cast<const CollectionItem*>(item.get())) {
      if (!dressUpTutorialShown) {
        tutorial->pointToShelf(item->x(), item->y());
        dressUpTutorialShown = true;
      }
    } else if (dynamic_cast<const SequencingItem*>(item.get())) {
      tutorial->pointToShelf(item->x(), item->y() + item->height() / 2);
    } else {
      tutorial->pointToShelf(item->x(), item->y());
    }
    return;
  }
}

void CareState::showPickUpHint(const std::string& id) {
  const auto* row = pickUpRowOf(id);
  if (!row || !tutorial || !currentTool || !character) return;
  if (character->checkQuest(questOf(character, id))) return;
  if (id == ToolsEnum::POOP_BIN_TOOL && !droppingsOut(character)) return;
  const auto hints = tutorialOf(character);
  const auto point = hints ? hints->getPoint(id) : std::nullopt;
  if (!point) return;
  if (row->hint == PickUpHint::FromToolToPoint)
    tutorial->pointFromToolToPoint(*currentTool, *point);
  else
    tutorial->pointAndSwipeFromToolToPoint(*currentTool, *point);
}
