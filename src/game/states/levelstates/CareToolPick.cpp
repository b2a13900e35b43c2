#include <memory>
#include <utility>

#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "data/ToolsManager.h"
#include "levels/CareLevel.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/CareToolRow.h"
#include "tools/BandageTool.h"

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
  putBackCarriedPiece(*level);
  const auto before = currentTool;
  currentTool = ToolsManager::getInstance()->getTool(id);
  if (!currentTool) {
    refuse(*level, before);
    return;
  }
  const CareToolRow* row = careToolRow(id);
  CareToolTurn turn(*this, currentTool);
  if (row && row->refused && row->refused(turn)) {
    refuse(*level, before);
    return;
  }
  if (row && row->prepared) row->prepared(turn);
  if (row && row->dressesUp) {
    onDressUpPressed(id);
    return;
  }
  Displayer::getInstance()->getLayer(Displayer::TOOLS_LAYER)->addChild(currentTool);
  currentTool->activate();
  const auto self = visit();
  currentTool->getMouseUp().add(self, &CareState::onToolMouseUp);
  currentTool->getCompleteSignal().addOnce(self, &CareState::onToolComplete);
  currentTool->getActionSignal().add(self, &CareState::onToolAction);
  Displayer::getInstance()->pointer().mouseUp.add(self, &CareState::onStageRelease);
  if (row && row->taken) row->taken(turn);
  showPickUpHint(id);
}

// A refused tool never was in the hand: what was current before the press stays so, and with
// nothing in the hand the idle hint can point at the shelf again.
void CareState::refuse(CareLevel& level, std::shared_ptr<GenericTool> before) {
  currentTool = std::move(before);
  level.menu->unlockMenu();
  level.restoreMenuItem();
}

// A bandage piece carried off its item but never laid on the pet goes back to the item, so the
// item keeps a picture for every piece still to place, whatever the finger does next, and the
// hand is empty again.
void CareState::putBackCarriedPiece(CareLevel& level) {
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(currentTool);
  if (!bandage || !bandage->carrying()) return;
  for (const auto& item : level.menu->getItems())
    if (item->id() == bandage->getID()) item->restoreStep();
  bandage->deactivate();
  bandage->removeFromParent();
}

void CareState::activateTool(rt::PointerEvent&) {
  if (!currentTool) return;
  rearmToolPart();
  currentTool->activate();
}

void CareState::rearmToolPart() {
  const CareToolRow* row = careToolRow(currentTool->getID());
  if (!row || !row->rearmed) return;
  CareToolTurn turn(*this, currentTool);
  row->rearmed(turn);
}
