/*
 * Ends the level on entry, or does nothing once it is gone.
 */
#include "states/levelstates/ExitState.h"

#include "levels/GenericLevel.h"

void ExitState::enter() {
  if (const auto level = level_.lock()) level->endLevel();
}
