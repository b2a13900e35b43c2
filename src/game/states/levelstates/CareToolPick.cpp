#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/CageComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/EyeDropsComponent.h"
#include "components/charactercomps/IcebergComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/PolishComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WipingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "data/ToolsManager.h"
#include "levels/CareLevel.h"
#include "states/levelstates/CarePetParts.h"
#include "states/levelstates/CareState.h"
#include "tools/AerosolTool.h"
#include "tools/BandageTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PolishTool.h"
#include "tools/XrayTool.h"

namespace {

// The aerosol stands at the bear's muzzle, measured from the pet's origin.
constexpr double AEROSOL_DX = 27;
constexpr double AEROSOL_DY = 82;

template <class T>
bool lacking(const std::shared_ptr<T>& part, bool (T::*done)() const) {
  return part && !((*part).*done)();
}

}  // namespace

void CareState::onMenuClicked(const std::string& id) {
  const auto level = level_.lock();
  if (!level) return;
  // The item has already answered the press; a press that is ignored must not leave it so.
  if (currentTool && currentTool->isActive) {
    level->restoreMenuItem();
    return;
  }
  if (tutorial) {
    tutorial->stopTutorial();
    tutorial->resetCountdown();
  }
  level->menu->lockMenu();
  takeBackUnplacedPiece(*level);
  currentTool = ToolsManager::getInstance()->getTool(id);
  if (!currentTool || !prepareTool(*level, id)) {
    level->menu->unlockMenu();
    level->restoreMenuItem();
    return;
  }
  if (id == ToolsEnum::ACCESORIES_TOOL || id == ToolsEnum::CLOTHES_TOOL) {
    onDressUpPressed(id);
    return;
  }
  Displayer::getInstance()->getLayer(Displayer::TOOLS_LAYER)->addChild(currentTool);
  currentTool->activate();
  const auto self = shared_from_this();
  currentTool->getMouseUp().add(self, &CareState::onToolMouseUp);
  currentTool->getCompleteSignal().addOnce(self, &CareState::onToolComplete);
  currentTool->getActionSignal().add(self, &CareState::onToolAction);
  Displayer::getInstance()->pointer().mouseUp.add(self, &CareState::onStageRelease);
  if (id == ToolsEnum::AEROSOL_TOOL) {
    // The aerosol ends through its own button, never by a release.
    currentTool->getMouseUp().removeAll();
    if (const auto aerosol = std::dynamic_pointer_cast<AerosolTool>(currentTool);
        aerosol && character)
      aerosol->setCoords({character->x() + AEROSOL_DX, character->y() + AEROSOL_DY});
  }
  showPickUpHint(id);
}

// A bandage piece carried off its item but never laid on the pet goes back to the item, so the
// item keeps a picture for every piece still to place, whatever the finger does next.
void CareState::takeBackUnplacedPiece(CareLevel& level) {
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(currentTool);
  if (!bandage || !bandage->carrying()) return;
  for (const auto& item : level.menu->getItems())
    if (item->id() == bandage->getID()) item->restoreStep();
}

bool CareState::prepareTool(CareLevel& level, const std::string& id) {
  const auto infection = petPart<InfectionComponent>(character, ToolsEnum::INFECTION_COMPONENT);
  const auto xray = petPart<XrayComponent>(character, ToolsEnum::XRAY_COMPONENT);
  const auto wetting = petPart<WettingComponent>(character, ToolsEnum::WETTING_COMPONENT);
  const auto thistles = petPart<ThistlesComponent>(character, ToolsEnum::THISTLES_COMPONENT);
  const bool bonesOpen = lacking(xray, &XrayComponent::areBonesFixed);

  if (id == ToolsEnum::BANDAGE_TOOL) {
    if (lacking(infection, &InfectionComponent::getHealed) || consoleSelected) return false;
    if (bonesOpen) return false;
    const auto tool = std::dynamic_pointer_cast<BandageTool>(currentTool);
    const auto bandages = petPart<BandagesComponent>(character, ToolsEnum::BANDAGES_COMPONENT);
    if (!tool || !bandages) return false;
    tool->setBandages(bandages->getBandages());
    level.menu->unlockMenu();
    if (!tool->colorSelected) {
      showColorConsole();
      consoleSelected = true;
    } else {
      bandages->showGhostBandages();
    }
  } else if (id == ToolsEnum::PILL_TOOL) {
    if (lacking(petPart<CageComponent>(character, ToolsEnum::CAGE_COMPONENT),
                &CageComponent::getComplete))
      return false;
    if (lacking(wetting, &WettingComponent::getDirtComplete) ||
        lacking(wetting, &WettingComponent::getWetComplete))
      return false;
    if (lacking(petPart<EyeDropsComponent>(character, ToolsEnum::EYE_DROPS_COMPONENT),
                &EyeDropsComponent::getComplete))
      return false;
    if (lacking(petPart<WipingComponent>(character, ToolsEnum::EYE_WIPE_COMPONENT),
                &WipingComponent::getComplete))
      return false;
    if (lacking(thistles, &ThistlesComponent::getComplete)) return false;
  } else if (id == ToolsEnum::POLISH_TOOL) {
    if (lacking(wetting, &WettingComponent::getDirtComplete)) return false;
    const auto hooves = petPart<PolishComponent>(character, ToolsEnum::HOOVES_COMPONENT);
    if (const auto polish = std::dynamic_pointer_cast<PolishTool>(currentTool); polish && hooves)
      polish->setViews(hooves->getMagnification());
  } else if (id == ToolsEnum::PLIER_TOOL) {
    if (lacking(petPart<IcebergComponent>(character, ToolsEnum::ICEBERG_COMPONENT),
                &IcebergComponent::getComplete))
      return false;
  } else if (id == ToolsEnum::CREAM_TOOL) {
    if (lacking(thistles, &ThistlesComponent::getComplete)) return false;
  } else if (id == ToolsEnum::PLASTER_TOOL) {
    if (lacking(infection, &InfectionComponent::getComplete)) return false;
    showPlasterConsole();
    consoleSelected = true;
  } else if (id == ToolsEnum::MULTIPLE_BANDAGE_TOOL) {
    if (bonesOpen || consoleSelected) return false;
    if (lacking(petPart<CreamComponent>(character, ToolsEnum::CREAM_COMPONENT),
                &CreamComponent::getComplete))
      return false;
    const auto tool = std::dynamic_pointer_cast<MultipleBandageTool>(currentTool);
    const auto bandages =
        petPart<ChipBandagesComponent>(character, ToolsEnum::MULTIPLE_BANDAGES_COMPONENT);
    if (!tool || !bandages) return false;
    const auto set = bandages->getBandages(tool->getBandageID());
    if (!set) return false;
    tool->setBandages(set);
    level.menu->unlockMenu();
    if (!tool->colorSelected) {
      showMultiColorConsole();
      consoleSelected = true;
    } else {
      bandages->showGhostBandages(tool->getBandageID());
    }
  } else if (id == ToolsEnum::TOWEL_TOOL) {
    if (wetting) wetting->setWipeSoundString(SoundBootstrap::SOUND_WIPE);
  } else if (id == ToolsEnum::XRAY_TOOL) {
    if (const auto tool = std::dynamic_pointer_cast<XrayTool>(currentTool); tool && xray)
      tool->setViews(xray->getXrays());
  }
  return true;
}

void CareState::activateTool(rt::PointerEvent&) {
  if (!currentTool) return;
  rearmToolPart();
  currentTool->activate();
}

void CareState::rearmToolPart() {
  const std::string& key = currentTool->getID();
  if (key == ToolsEnum::SERINGE_TOOL) {
    if (const auto injection =
            petPart<InjectionComponent>(character, ToolsEnum::INJECTION_COMPONENT))
      injection->reset();
  } else if (key == ToolsEnum::POLISH_TOOL) {
    if (const auto hooves = petPart<PolishComponent>(character, ToolsEnum::HOOVES_COMPONENT))
      hooves->reset();
  }
}
