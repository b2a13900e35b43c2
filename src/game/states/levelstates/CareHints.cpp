#include "states/levelstates/CareState.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "characters/GenericCharacter.h"
#include "components/ColorConsole.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/ToolsEnum.h"
#include "data/ToolsManager.h"
#include "levels/CareLevel.h"
#include "menu/listitems/CollectionItem.h"
#include "menu/listitems/SequencingItem.h"
#include "runtime/display/Stage.h"
#include "states/levelstates/CareHintGestures.h"
#include "states/levelstates/CarePetParts.h"
#include "states/levelstates/CareToolRow.h"
#include "tools/BandageTool.h"
#include "tools/GenericTool.h"

namespace {

using carehints::middleOf;

std::shared_ptr<TutorialComponent> tutorialOf(const std::shared_ptr<GenericCharacter>& pet) {
  return petPart<TutorialComponent>(pet, ToolsEnum::TUTORIAL_COMPONENT);
}

// Every quest of the pet that the tool serves is done; a tool that serves none counts as done.
bool toolDone(const std::shared_ptr<GenericCharacter>& pet, const std::string& tool) {
  const auto hints = tutorialOf(pet);
  if (!hints) return true;
  for (const auto& quest : hints->getQuests(tool))
    if (!pet->checkQuest(quest)) return false;
  return true;
}

bool servesAQuest(const std::shared_ptr<GenericCharacter>& pet, const std::string& tool) {
  const auto hints = tutorialOf(pet);
  return hints && !hints->getQuests(tool).empty();
}

// The bag has nothing to point at until the droppings are out.
bool droppingsOut(const std::shared_ptr<GenericCharacter>& pet) {
  const auto pill = petPart<PillComponent>(pet, ToolsEnum::PILL_COMPONENT);
  return pill && pill->isPoop;
}

bool fingerDown(const GenericCharacter& pet) {
  const auto* stage = pet.stage();
  return stage && stage->pointerDown();
}

// A shown part of the object by name, depth first.
const rt::DisplayObject* shownPart(const rt::DisplayObject& o, const std::string& name) {
  const auto* c = dynamic_cast<const rt::Container*>(&o);
  if (!c || !o.visible()) return nullptr;
  for (const auto& child : c->children()) {
    if (!child->visible()) continue;
    if (child->name() == name) return child.get();
    if (const auto* deeper = shownPart(*child, name)) return deeper;
  }
  return nullptr;
}

const rt::DisplayObject* firstChoice(const rt::DisplayObject& o) {
  const auto* c = dynamic_cast<const rt::Container*>(&o);
  if (!c) return nullptr;
  for (const auto& child : c->children()) {
    if (!child->visible()) continue;
    if (std::string_view(child->className()) == "ColorConsoleItem") return child.get();
    if (const auto* deeper = firstChoice(*child)) return deeper;
  }
  return nullptr;
}

bool isBandage(const std::string& tool) {
  return tool == ToolsEnum::BANDAGE_TOOL || tool == ToolsEnum::MULTIPLE_BANDAGE_TOOL;
}

bool colourChosen(const GenericTool* tool) {
  const auto* bandage = dynamic_cast<const BandageTool*>(tool);
  return bandage && bandage->colorSelected;
}

}  // namespace

void CareState::showTutorial() {
  if (!character) return;
  if (consoleSelected && colorConsole && colorConsole->isOnStage() && colorConsole->visible()) {
    if (const auto* choice = firstChoice(*colorConsole)) {
      // A plaster follows the finger from its choice and goes back when the finger lifts: the
      // hand carries it on to a wound. A colour is only tapped.
      const auto carried =
          currentTool && currentTool->id == ToolsEnum::PLASTER_TOOL
              ? carehints::useTool(currentTool->id, middleOf(*choice), *character, nullptr)
              : std::nullopt;
      tutorial->showGesture(carried ? *carried : carehints::tap(middleOf(*choice)));
      return;
    }
  }
  // The polish shows its own file strokes while it polishes.
  if (currentTool && currentTool->id == ToolsEnum::POLISH_TOOL && currentTool->isAnimating) return;
  // A child at work with the tool in hand is left to it until its work is done.
  if (currentTool && fingerDown(*character)) {
    if (toolDone(character, currentTool->id) && !currentTool->isAnimating) showShelfTutorial();
    return;
  }
  if (currentTool && showWaitingToolHint()) return;
  showShelfTutorial();
}

// A tool that lies on the pet waiting to be taken up again: the x-ray's bone to tap, or the
// tool carried on to the next spot.
bool CareState::showWaitingToolHint() {
  const std::string& key = currentTool->id;
  if (isBandage(key) || !currentTool->parent()) return false;
  // The mask standing at the pet shows its button with its own hand, and then does its work.
  if (key == ToolsEnum::AEROSOL_TOOL) return !toolDone(character, key);
  if (key == ToolsEnum::XRAY_TOOL)
    if (const auto* bone = shownPart(*currentTool, "brokenBone")) {
      tutorial->showGesture(carehints::tap(middleOf(*bone)));
      return true;
    }
  if (!currentTool->pointer().mouseDown.has(this, &CareState::activateTool)) return false;
  if (toolDone(character, key)) return false;
  const rt::Point grip = currentTool->getPoint();
  const auto gesture = carehints::useTool(key, grip, *character, currentTool.get());
  if (!gesture) return false;
  tutorial->showGesture(*gesture);
  return true;
}

void CareState::showShelfTutorial() {
  const auto level = level_.lock();
  if (!tutorial || !level || !character) return;
  tutorial->stopTutorial();
  // A tool the stage would give back now is not what to take next while something else can be
  // done first.
  if (!showShelfItem(*level, true)) showShelfItem(*level, false);
}

bool CareState::showShelfItem(CareLevel& level, bool skipRefused) {
  for (const auto& item : level.menu->getItems()) {
    const std::string& key = item->id();
    if (servesAQuest(character, key) && toolDone(character, key)) continue;
    // A shut or blocked item cannot be taken; pointing at it would leave a child pressing in vain.
    if (item->restricted() || item->blocked()) continue;
    const rt::Point at = middleOf(*item);
    if (dynamic_cast<const CollectionItem*>(item.get())) {
      // Until an outfit is tried the hand shows the first collection; then the check button.
      if (!checkButtonShown) {
        tutorial->showGesture(carehints::tap(at));
      } else if (const auto check = GenericUI::getInstance()->getButton(GenericUI::CHECK_BUTTON);
                 check && check->visible() && check->isOnStage()) {
        tutorial->showGesture(carehints::tap(middleOf(*check)));
      }
      return true;
    }
    if (key == ToolsEnum::POOP_BIN_TOOL && !droppingsOut(character)) continue;
    const auto tool = ToolsManager::getInstance()->getTool(key);
    if (const CareToolRow* row = careToolRow(key); skipRefused && tool && row && row->refused) {
      CareToolTurn turn(*this, tool);
      if (row->refused(turn)) continue;
    }
    // The bandage's and the plaster's first press opens their console; so does the aerosol's.
    const bool opensFirst = (isBandage(key) && !colourChosen(tool.get())) ||
                            key == ToolsEnum::PLASTER_TOOL || key == ToolsEnum::AEROSOL_TOOL;
    const auto gesture =
        opensFirst ? std::nullopt : carehints::useTool(key, at, *character, tool.get());
    tutorial->showGesture(gesture ? *gesture : carehints::tap(at));
    return true;
  }
  return false;
}

void CareState::showPickUpHint(const std::string& id) {
  if (!tutorial || !currentTool || !character) return;
  // A console's choice comes first; the idle hint shows it.
  if (toolDone(character, id) || isBandage(id) || consoleSelected) return;
  if (id == ToolsEnum::POOP_BIN_TOOL && !droppingsOut(character)) return;
  // From the finger that holds the tool.
  const auto* stage = character->stage();
  if (!stage) return;
  const double scale = AppData::getInstance()->appScaleY;
  const rt::Point grip{stage->pointer().x / scale, stage->pointer().y / scale};
  if (const auto gesture = carehints::useTool(id, grip, *character, currentTool.get()))
    tutorial->showGesture(*gesture);
}
