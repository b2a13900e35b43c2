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

// A tool taken while a console is open is drawn over it: in the room the tools layer stands
// above the console layer, and back below it once the room is left.
void drawToolsOverConsoles(bool over) {
  const auto layers = Displayer::getInstance();
  const auto tools = layers->getLayer(Displayer::TOOLS_LAYER);
  const auto consoles = layers->getLayer(Displayer::CONSOLE_LAYER);
  if (!tools || !consoles) return;
  const int at = layers->getChildIndex(consoles.get());
  if ((layers->getChildIndex(tools.get()) > at) != over) layers->setChildIndex(tools.get(), at);
}

}  // namespace

void CareState::enter() {
  const auto level = level_.lock();
  if (!level) return;
  playMusic();
  ToolsManager::getInstance()->reset();
  level->placeRoom();
  drawToolsOverConsoles(true);
  FlurryEvents::logEnterEvent(level->id());
  character = level->character();
  auxPt2 = {};
  visit_.begin(*this);
  const auto self = visit();
  if (character) {
    character->questsCompleted.addOnce(self, &CareState::onQuestComplete);
    character->questsUpdated.add(self, [weak = level_](const std::string& quest) {
      if (const auto owner = weak.lock()) owner->liftRestriction(quest);
    });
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

// Nothing of the visit may run on behind the next screen: ending the visit drops every listener
// and delayed call it started; what shows is put away by hand.
void CareState::leave(CareLevel& level) {
  visit_.end();
  for (const char* key : POPPED_BUTTONS)
    if (const auto button = GenericUI::getInstance()->getButton(key))
      rt::tween::killTweensOf(button, {"scale"});
  if (currentTool) currentTool->deactivate();
  currentTool.reset();
  // The visit's own hand: nobody may hear it after the visit.
  if (tutorial) {
    tutorial->stopTutorial();
    tutorial->tutorialNeeded.removeAll();
  }
  level.resetLevel();
  Displayer::getInstance()->clearDisplay();
  drawToolsOverConsoles(false);
  GenericUI::getInstance()->hideUI();
}
