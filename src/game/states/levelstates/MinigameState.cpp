#include "states/levelstates/MinigameState.h"

#include "components/display/Displayer.h"
#include "levels/GenericMinigameLevel.h"
#include "mobile/flurry/FlurryEvents.h"

void MinigameState::exit() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logExitEvent(level->id());
  level->resetLevel();
  Displayer::getInstance()->clearDisplay();
}

void MinigameState::deactivate() {
  const auto level = level_.lock();
  if (!level || level->isInternallyPaused) return;
  level->pause();
}
