#include "states/levelstates/CareState.h"

#include "components/display/Displayer.h"
#include "data/SoundBootstrap.h"
#include "levels/CareLevel.h"
#include "mobile/flurry/FlurryEvents.h"

void CareState::enter() {
  if (const auto level = level_.lock()) level->type = "care";
}

void CareState::exit() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logExitEvent(level->id());
  if (SoundBootstrap::musicGroup)
    SoundBootstrap::musicGroup->stop(SoundBootstrap::SOUNDTRACK_CARING);
  level->resetLevel();
  Displayer::getInstance()->clearDisplay();
}

void CareState::emergencyExit() {
  const auto level = level_.lock();
  if (!level) return;
  level->type = "failed";
  level->resetLevel();
  Displayer::getInstance()->clearDisplay();
}
