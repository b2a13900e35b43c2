#include "states/levelstates/CareState.h"

void CareState::onToolComplete() {}

void CareState::onToolAction() {}

void CareState::onToolMouseUp(rt::PointerEvent&) {
  releaseTool();
}

void CareState::releaseTool() {}

void CareState::deactivateTool() {}
