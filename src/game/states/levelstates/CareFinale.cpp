#include "states/levelstates/CareState.h"

void CareState::onQuestComplete() {}

void CareState::onDressUpPressed(const std::string&) {}

void CareState::showCheckButton() {}

void CareState::onCaringDone() {}

void CareState::showFinalInterface() {}

void CareState::changeState() {}
