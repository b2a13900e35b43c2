#include "components/charactercomps/HelperComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "states/levelstates/CarePetParts.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/CareToolRow.h"

void CareState::update(double dt) {
  if (tutorial) tutorial->update(dt);
  if (!currentTool) return;
  CareToolTurn turn(*this, currentTool, dt);
  const CareToolRow* row = careToolRow(turn.tool().getID());
  const bool ends = row && row->step && row->step(turn);
  const auto pet = character;
  // The circles pulse only in the pet's own frame, so a row's quest is named only to a frame that
  // goes on to it; a plaster tool with no plaster in hand ends its frame first and names none.
  if (const auto helper = petPart<HelperComponent>(pet, ToolsEnum::HELPER_COMPONENT))
    helper->setCurrentHelperID(!ends && row && row->hint ? row->hint : QuestEnum::QUEST_NONE);
  if (!ends && pet) pet->update(dt);
}
