#include "states/levelstates/CareState.h"

void CareState::doSnapshot() {}
