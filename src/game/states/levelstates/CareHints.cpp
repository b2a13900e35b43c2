#include "states/levelstates/CareState.h"

void CareState::showTutorial() {}

void CareState::showShelfTutorial() {}

void CareState::showPickUpHint(const std::string&) {}
