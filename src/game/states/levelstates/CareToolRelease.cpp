#include "characters/BearCharacter.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/DirtCheckerComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/PoopComponent.h"
#include "components/charactercomps/ShineComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WipingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/input/Drag.h"
#include "states/levelstates/CarePetParts.h"
#include "states/levelstates/CareState.h"
#include "tools/GenericTool.h"
#include "tools/PlasterTool.h"

namespace {

// The pliers' tray slides away before the put-away.
constexpr double PLIERS_PUT_AWAY = 0.5;

// One star burst per visit for a spray or the sponge, once its work shows.
void burstOnce(GenericCharacter& pet, bool shows, bool& disabled) {
  if (!shows || disabled) return;
  pet.showParticles();
  disabled = true;
}

}  // namespace

void CareState::onToolComplete() {
  if (!currentTool) return;
  const std::string key = currentTool->getID();
  if (key == ToolsEnum::THERMO_TOOL) {
    deactivateTool();
    if (const auto thermo = petPart<ThermoComponent>(character, ToolsEnum::THERMO_COMPONENT))
      thermo->reset();
  } else if (key == ToolsEnum::AEROSOL_TOOL) {
    deactivateTool();
    if (character) {
      character->completeQuest(QuestEnum::QUEST_AIR);
      character->checkQuests();
    }
  } else if (key == ToolsEnum::PILL_TOOL) {
    if (const auto pill = petPart<PillComponent>(character, ToolsEnum::PILL_COMPONENT))
      pill->endHeal();
    deactivateTool();
  } else if (key == ToolsEnum::POOP_BIN_TOOL) {
    if (const auto poop = petPart<PoopComponent>(character, ToolsEnum::POOP_BIN_COMPONENT))
      poop->endPoop();
    deactivateTool();
  } else if (key == ToolsEnum::EYE_DROPS_TOOL || key == ToolsEnum::COOLER_TOOL) {
    deactivateTool();
  } else if (key == ToolsEnum::XRAY_TOOL) {
    if (const auto xray = petPart<XrayComponent>(character, ToolsEnum::XRAY_COMPONENT))
      xray->completeXray();
    deactivateTool();
  } else if (key == ToolsEnum::BANDAGE_TOOL) {
    if (const auto bandages = petPart<BandagesComponent>(character, ToolsEnum::BANDAGES_COMPONENT))
      bandages->hideGhostBandages();
    if (character) character->checkQuests();
  } else if (key == ToolsEnum::MULTIPLE_BANDAGE_TOOL) {
    if (const auto bandages =
            petPart<ChipBandagesComponent>(character, ToolsEnum::MULTIPLE_BANDAGES_COMPONENT))
      bandages->hideGhostBandages();
    if (character) character->checkQuests();
  } else if (key == ToolsEnum::PLASTER_TOOL) {
    if (const auto level = level_.lock()) level->menu->unlockMenu();
    // The last plaster may be the last quest; the pet cures only once however often it is asked.
    if (character) character->checkQuests();
  } else if (key == ToolsEnum::SERINGE_TOOL || key == ToolsEnum::POLISH_TOOL) {
    toolCounter = defaultCounter;
    waitForPress();
  }
}

void CareState::onToolAction() {
  if (!currentTool || !character) return;
  const std::string& key = currentTool->getID();
  if (key == ToolsEnum::AEROSOL_TOOL) {
    if (const auto bear = std::dynamic_pointer_cast<BearCharacter>(character))
      bear->toggleBreathing();
  } else if (key == ToolsEnum::THERMO_TOOL) {
    if (const auto thermo = petPart<ThermoComponent>(character, ToolsEnum::THERMO_COMPONENT))
      if (const auto& mouth = thermo->getHotspot())
        character->showParticles(mouth->x(), mouth->y());
  } else if (key == ToolsEnum::MULTIPLE_BANDAGE_TOOL) {
    showShelfTutorial();
  } else if (key == ToolsEnum::XRAY_TOOL) {
    if (const auto xray = petPart<XrayComponent>(character, ToolsEnum::XRAY_COMPONENT))
      xray->completeXray();
    waitForPress();
  }
}

void CareState::onToolMouseUp(rt::PointerEvent&) {
  releaseTool();
}

void CareState::onStageRelease(rt::PointerEvent& event) {
  if (!currentTool || currentTool->contains(event.target)) return;
  // Only a tool in the hand that would hear its own release: not one busy with its own work,
  // nor one that shuts its input on purpose (the closed pliers carrying a thistle).
  if (!currentTool->getMouseUp().has(this, &CareState::onToolMouseUp)) return;
  if (!currentTool->mouseEnabled()) return;
  const auto dragged = rt::draggedObject();
  if (!dragged || !currentTool->contains(dragged.get())) return;
  onToolMouseUp(event);
}

void CareState::releaseTool() {
  if (!currentTool) return;
  if (const auto helper = petPart<HelperComponent>(character, ToolsEnum::HELPER_COMPONENT))
    helper->stopHelpSound();
  if (tutorial) tutorial->stopTutorial();
  const std::string key = currentTool->getID();
  if (key == ToolsEnum::SPONGE_TOOL) {
    if (const auto dirt =
            petPart<DirtCheckerComponent>(character, ToolsEnum::DIRT_CHECKER_COMPONENT))
      burstOnce(*character, dirt->isSoapAndDirt(), dirt->particlesDisabled);
  } else if (key == ToolsEnum::FLEA_SPRAY_TOOL) {
    if (const auto fleas = petPart<FleasComponent>(character, ToolsEnum::FLEAS_COMPONENT)) {
      fleas->hideFleas();
      burstOnce(*character, fleas->sprayed, fleas->particlesDisabled);
    }
  } else if (key == ToolsEnum::SHINE_SPRAY_TOOL) {
    if (const auto shine = petPart<ShineComponent>(character, ToolsEnum::SHINE_COMPONENT))
      burstOnce(*character, shine->sprayed, shine->particlesDisabled);
  } else if (key == ToolsEnum::BANDAGE_TOOL) {
    // The bandage stays in play until it is laid on the pet or another item is taken.
    return;
  } else if (key == ToolsEnum::TOWEL_TOOL) {
    if (const auto wetting = petPart<WettingComponent>(character, ToolsEnum::WETTING_COMPONENT))
      wetting->pauseSound();
  } else if (key == ToolsEnum::EYE_WIPE_TOOL) {
    if (const auto wipe = petPart<WipingComponent>(character, ToolsEnum::EYE_WIPE_COMPONENT))
      wipe->pauseSound();
  } else if (key == ToolsEnum::PLASTER_TOOL) {
    const auto plaster = std::dynamic_pointer_cast<PlasterTool>(currentTool);
    if (plaster && !plaster->isDisposable) {
      // Let go off the wounds: the plaster waits where it fell.
      if (const auto level = level_.lock()) level->menu->lockMenu();
      plaster->isIdle = true;
      plaster->deactivate();
      toolCounter = defaultCounter;
      waitForPress();
      return;
    }
    if (plaster) plaster->isIdle = false;
    toolCounter = defaultCounter;
  } else if (key == ToolsEnum::PLIER_TOOL) {
    currentTool->deactivate();
    rt::anim::delayedCall(PLIERS_PUT_AWAY, {shared_from_this(), &CareState::deactivateTool});
    return;
  }
  deactivateTool();
}

void CareState::deactivateTool() {
  if (character) character->checkQuests();
  if (currentTool) {
    currentTool->deactivate();
    rearmToolPart();
    currentTool = nullptr;
  }
  const auto level = level_.lock();
  if (level) level->menu->unlockMenu();
  Displayer::getInstance()->clearLayer(Displayer::TOOLS_LAYER);
  if (level) level->restoreMenuItem();
}

void CareState::waitForPress() {
  if (!currentTool) return;
  const auto self = shared_from_this();
  tempClick = currentTool->pointer().mouseDown.addOnce(self, &CareState::activateTool);
  currentTool->getMouseUp().add(self, &CareState::onToolMouseUp);
  currentTool->getCompleteSignal().addOnce(self, &CareState::onToolComplete);
}
