#include "components/charactercomps/HelperComponent.h"
#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "runtime/input/Drag.h"
#include "states/levelstates/CarePetParts.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/CareToolRow.h"
#include "tools/GenericTool.h"

void CareState::onToolComplete() {
  if (!currentTool) return;
  const CareToolRow* row = careToolRow(currentTool->getID());
  if (!row || !row->completed) return;
  CareToolTurn turn(*this, currentTool);
  row->completed(turn);
}

void CareState::onToolAction() {
  if (!currentTool || !character) return;
  const CareToolRow* row = careToolRow(currentTool->getID());
  if (!row || !row->action) return;
  CareToolTurn turn(*this, currentTool);
  row->action(turn);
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
  const CareToolRow* row = careToolRow(currentTool->getID());
  if (row && row->released) {
    CareToolTurn turn(*this, currentTool);
    if (row->released(turn) == CareToolRow::Release::Kept) return;
  }
  deactivateTool();
}

void CareState::deactivateTool() {
  // A tool put away by its own completion leaves no hint of how to use it behind.
  if (tutorial) tutorial->stopTutorial();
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
  const auto self = visit();
  tempClick = currentTool->pointer().mouseDown.addOnce(self, &CareState::activateTool);
  currentTool->getMouseUp().add(self, &CareState::onToolMouseUp);
  currentTool->getCompleteSignal().addOnce(self, &CareState::onToolComplete);
}
