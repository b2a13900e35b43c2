/*
 * Lets the player choose a bandage colour or a plaster design in a console over the care screen. A
 * show method checks that the pet has the part, openConsole puts up a fresh console and notes in
 * consoleTool which tool asked, and the items are filled in last. The answer reaches a set method,
 * which takes the console down and hands the choice to currentTool only if that is still the tool
 * that asked. Closing, replacing and late answers all end in endConsole.
 */
#include "states/levelstates/CareState.h"

#include "components/tutorial/Tutorial.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/GenericCharacter.h"
#include "components/ColorConsole.h"
#include "components/ColorConsoleItem.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "mobile/utils/AssetFactory.h"
#include "states/levelstates/CarePetParts.h"
#include "tools/BandageTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PlasterTool.h"

namespace {

using Items = std::vector<std::shared_ptr<ColorConsoleItem>>;

struct Colour {
  int x, y;
  std::uint32_t tint;
};

// Three columns by two rows, in the console's own units; the fifth entry, for one, puts the yellow
// icon in the middle of the lower row.
const Colour kColours[] = {
    {72, 64, 0xFF0000},  {212, 64, 0x00FF00},  {342, 64, 0x0000FF},
    {72, 184, 0xFF00FF}, {212, 184, 0xFFFF00}, {342, 184, 0x00FFFF},
};

constexpr double PLASTER_ROTATION = -45;
constexpr double SPENT_ALPHA = 0.5;

Items colourItems(const std::string& iconKey) {
  Items items;
  for (const auto& colour : kColours) {
    auto item = rt::create<ColorConsoleItem>(AssetFactory::getAsset(iconKey), colour.tint);
    item->setPosition(colour.x, colour.y);
    items.push_back(std::move(item));
  }
  return items;
}

// The designs stand where the component placed them; with every wound covered they are only shown.
Items plasterItems(const PlastersComponent& plasters, bool spent) {
  Items items;
  for (const auto& design : plasters.getPlasters()) {
    design->setRotation(PLASTER_ROTATION);
    // The design's id goes along because setPlaster picks by id and ignores the tint, which is 0
    // here.
    auto item = rt::create<ColorConsoleItem>(design, 0, false, design->id());
    if (spent) {
      item->setAlpha(SPENT_ALPHA);
      item->setMouseEnabled(false);
      item->setMouseChildren(false);
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::shared_ptr<ColorConsole> CareState::openConsole(const char* tool) {
  // A console still on screen is ended first. Its close listeners are dropped, so a late close
  // from it cannot end the new one.
  if (colorConsole && colorConsole->parent()) {
    colorConsole->parent()->removeChild(colorConsole);
    colorConsole->consoleClosed.removeAll();
    endConsole();
  }
  colorConsole = rt::create<ColorConsole>();
  consoleTool = tool;
  consoleSelected = true;
  colorConsole->consoleClosed.addOnce(visit(), &CareState::onConsoleClosed);
  Displayer::getInstance()->addChildToLayer(colorConsole, Displayer::CONSOLE_LAYER);
  // Centred by its size before any items are in it: 400 wide on a width of 1200 gives x = 400.
  colorConsole->setPosition((AppData::NEW_WIDTH - colorConsole->width()) / 2,
                            (DESIGN_HEIGHT - colorConsole->height()) / 2);
  return colorConsole;
}

void CareState::showColorConsole() {
  // Looked up before anything opens: a pet without bandages gets no console, and one already open
  // stays as it is.
  const auto bandages = petPart<BandagesComponent>(character, ToolsEnum::BANDAGES_COMPONENT);
  if (!bandages) return;
  const auto console = openConsole(ToolsEnum::BANDAGE_TOOL);
  console->itemClicked.addOnce(visit(), &CareState::setBandageColor);
  console->populateConsole(colourItems(bandages->getName()));
}

void CareState::showMultiColorConsole() {
  const auto bandages =
      petPart<ChipBandagesComponent>(character, ToolsEnum::MULTIPLE_BANDAGES_COMPONENT);
  // The set in hand decides which icon the colours are shown on, so this console needs the tool as
  // well as the pet's part.
  const auto tool = std::dynamic_pointer_cast<MultipleBandageTool>(currentTool);
  if (!bandages || !tool) return;
  const auto console = openConsole(ToolsEnum::MULTIPLE_BANDAGE_TOOL);
  console->itemClicked.addOnce(visit(), &CareState::setMultiBandageColor);
  console->populateConsole(colourItems(bandages->getName(tool->getBandageID())));
}

void CareState::showPlasterConsole() {
  const auto plasters = petPart<PlastersComponent>(character, ToolsEnum::PLASTERS_COMPONENT);
  if (!plasters) return;
  const bool spent = character->checkQuest(QuestEnum::QUEST_PLASTERS);
  const auto console = openConsole(ToolsEnum::PLASTER_TOOL);
  console->itemClicked.addOnce(visit(), &CareState::setPlaster);
  console->populateConsole(plasterItems(*plasters, spent));
}

// True when the tool that opened the console is no longer in hand, either put away or swapped for
// another while the console was open.
bool CareState::consoleAnsweredLate() const {
  return !currentTool || currentTool->id != consoleTool;
}

void CareState::endConsole() {
  // The hint at the console's choices has done its work.
  if (tutorial) tutorial->stopTutorial();
  const auto level = level_.lock();
  // After a swap the menu is left as it is, since its lock may by then belong to the other tool.
  if (level && !consoleAnsweredLate()) level->menu->unlockMenu();
  // The console's own item, not the shelf's last pressed one: another tool may have been taken
  // meanwhile.
  if (level)
    for (const auto& item : level->menu->getItems())
      if (item->id() == consoleTool) item->restoreStep();
  if (colorConsole) colorConsole->itemClicked.removeAll();
  consoleSelected = false;
  // Cleared last, because the late check and the search for the shelf item both read it.
  consoleTool.clear();
}

void CareState::onConsoleClosed() {
  if (colorConsole && colorConsole->parent()) colorConsole->parent()->removeChild(colorConsole);
  endConsole();
}

void CareState::setBandageColor(std::uint32_t tint, std::optional<std::string>) {
  Displayer::getInstance()->clearLayer(Displayer::CONSOLE_LAYER);
  if (tutorial) tutorial->stopTutorial();
  const auto level = level_.lock();
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(currentTool);
  if (!level || !bandage || consoleAnsweredLate()) {
    endConsole();
    return;
  }
  bandage->setColor(tint);
  bandage->isActive = false;
  // Needs consoleTool to find the shelf item, so it comes before the key is cleared.
  level->menu->setItemColor(consoleTool, tint);
  bandage->deactivate();
  currentTool = nullptr;
  // Reset by hand instead of through endConsole: currentTool is already null, so endConsole would
  // take the answer for a late one and leave the menu locked. It would also restore the shelf
  // item's step, which a finished choice does not do.
  consoleSelected = false;
  consoleTool.clear();
  level->menu->unlockMenu();
  Displayer::getInstance()->clearLayer(Displayer::TOOLS_LAYER);
}

// The same steps: the open console knows which of the two bandages asked.
void CareState::setMultiBandageColor(std::uint32_t tint, std::optional<std::string> id) {
  setBandageColor(tint, std::move(id));
}

void CareState::setPlaster(std::uint32_t, std::optional<std::string> id) {
  Displayer::getInstance()->clearLayer(Displayer::CONSOLE_LAYER);
  const auto level = level_.lock();
  const auto plaster = std::dynamic_pointer_cast<PlasterTool>(currentTool);
  if (!level || !plaster || !id || consoleAnsweredLate()) {
    endConsole();
    return;
  }
  plaster->setPlaster(*id);
  plaster->isActive = false;
  // Runs while the plaster is still currentTool, so the menu unlocks. Unlike a bandage, the
  // plaster stays in hand and is activated once the console's state is cleared.
  endConsole();
  plaster->activate();
}
