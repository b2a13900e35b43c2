#include "states/levelstates/CareState.h"

void CareState::update(double) {}
