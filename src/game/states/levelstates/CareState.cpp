#include "states/levelstates/CareState.h"

#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/SoundBootstrap.h"
#include "levels/CareLevel.h"
#include "levels/LevelsEnum.h"
#include "mobile/flurry/FlurryEvents.h"

void CareState::enter() {
  const auto level = level_.lock();
  if (!level) return;
  tutorial = Tutorial::create();
  level->type = LevelsEnum::LEVEL_TYPE_CARE;
  GenericUI::getInstance()->showCornerButtons(THUMBS_SCALE);
}

void CareState::exit() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logExitEvent(level->id());
  if (SoundBootstrap::musicGroup)
    SoundBootstrap::musicGroup->stop(SoundBootstrap::SOUNDTRACK_CARING);
  leave(*level);
}

void CareState::emergencyExit() {
  const auto level = level_.lock();
  if (!level) return;
  level->type = LevelsEnum::LEVEL_TYPE_FAILED;
  leave(*level);
}

void CareState::leave(CareLevel& level) {
  if (tutorial) {
    tutorial->stopTutorial();
    tutorial->tutorialNeeded.removeAll();
  }
  const auto ui = GenericUI::getInstance();
  ui->nextBtnPressed->removeAll();
  level.resetLevel();
  Displayer::getInstance()->clearDisplay();
  ui->hideUI();
}
