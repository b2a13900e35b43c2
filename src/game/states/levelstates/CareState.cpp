#include "states/levelstates/CareState.h"

#include "characters/GenericCharacter.h"
#include "components/ColorConsole.h"
#include "components/display/Displayer.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsManager.h"
#include "levels/CareLevel.h"
#include "levels/LevelsEnum.h"
#include "mobile/flurry/FlurryEvents.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "tools/GenericTool.h"

namespace {

constexpr double MUSIC_VOLUME = 0.5;

// The buttons whose scale the stage tweens in its dress-up and final phases.
constexpr const char* POPPED_BUTTONS[] = {GenericUI::CHECK_BUTTON, GenericUI::NEXT_BUTTON,
                                          GenericUI::THUMBS_BUTTON, GenericUI::RATE_APP_BUTTON,
                                          GenericUI::CAMERA_ROLL_BUTTON};

// A replay finds the care music playing and lets it run on.
void playMusic() {
  const auto music = SoundBootstrap::musicGroup;
  if (!music) return;
  if (music->isPlaying(SoundBootstrap::SOUNDTRACK_COVER))
    music->stop(SoundBootstrap::SOUNDTRACK_COVER);
  if (music->isPlaying(SoundBootstrap::SOUNDTRACK_CARING)) return;
  music->play(SoundBootstrap::SOUNDTRACK_CARING,
              {.volume = MUSIC_VOLUME, .loops = -1, .allowMultiple = false, .seamlessLoop = true});
}

}  // namespace

void CareState::enter() {
  const auto level = level_.lock();
  if (!level) return;
  playMusic();
  ToolsManager::getInstance()->reset();
  level->placeRoom();
  FlurryEvents::logEnterEvent(level->id());
  character = level->character();
  auxPt2 = {};
  const auto self = shared_from_this();
  if (character) {
    character->questsCompleted.addOnce(self, &CareState::onQuestComplete);
    character->questsUpdated.add(level, &CareLevel::liftRestriction);
    character->enterRoom();
  }
  defaultCounter = DEFAULT_COUNTER;
  toolCounter = DEFAULT_COUNTER;
  consoleSelected = false;
  tutorial = Tutorial::create();
  tutorial->tutorialNeeded.add(self, &CareState::showTutorial);
  level->menuClicked.add(self, &CareState::onMenuClicked);
  level->type = LevelsEnum::LEVEL_TYPE_CARE;
  GenericUI::getInstance()->showCornerButtons(THUMBS_SCALE);
}

void CareState::exit() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logExitEvent(level->id());
  if (SoundBootstrap::musicGroup)
    SoundBootstrap::musicGroup->stop(SoundBootstrap::SOUNDTRACK_CARING);
  if (character) character->reset();
  leave(*level);
}

void CareState::emergencyExit() {
  const auto level = level_.lock();
  if (!level) return;
  level->type = LevelsEnum::LEVEL_TYPE_FAILED;
  leave(*level);
}

// Nothing of the visit may run on behind the next screen: the hint due after the cure, the final
// buttons due after the check, a tool's put-away, the buttons' pops and the pet's reports.
void CareState::stopVisit(CareLevel& level) {
  rt::anim::killDelayedCallsOf(weak_from_this());
  for (const char* key : POPPED_BUTTONS)
    if (const auto button = GenericUI::getInstance()->getButton(key))
      rt::tween::killTweensOf(button, {"scale"});
  if (character) {
    character->questsCompleted.remove(this, &CareState::onQuestComplete);
    character->questsUpdated.remove(&level, &CareLevel::liftRestriction);
  }
  if (currentTool) currentTool->deactivate();
  currentTool.reset();
}

void CareState::leave(CareLevel& level) {
  stopVisit(level);
  if (tutorial) {
    tutorial->stopTutorial();
    tutorial->tutorialNeeded.removeAll();
  }
  const auto ui = GenericUI::getInstance();
  ui->nextBtnPressed->removeAll();
  ui->getButton(GenericUI::CHECK_BUTTON)->pressed.remove(this, &CareState::onCaringDone);
  ui->getButton(GenericUI::CAMERA_ROLL_BUTTON)->pressed.remove(this, &CareState::doSnapshot);
  level.resetLevel();
  Displayer::getInstance()->clearDisplay();
  ui->hideUI();
}
