#include "states/levelstates/CareState.h"

void CareState::onMenuClicked(const std::string&) {}

void CareState::activateTool(rt::PointerEvent&) {}
