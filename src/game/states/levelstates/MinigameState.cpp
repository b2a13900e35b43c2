/*
 * Runs a minigame from its first frame to its end panel. The level reports points and misses, the
 * two counters turn them into bar updates and at last into a win or a loss, and either ending
 * freezes the level and shows a panel with its buttons. The level's gamEnd flag is what closes a
 * run: it blocks later reports, a second ending and any resume. Listeners are added through
 * visit_, so it has to begin before the first is added and end when the state is left.
 */
#include "states/levelstates/MinigameState.h"

#include <cmath>

#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "data/SoundBootstrap.h"
#include "levels/GenericMinigameLevel.h"
#include "levels/minigames/components/HealthPointsComponent.h"
#include "levels/minigames/components/ScoringComponent.h"
#include "levels/minigames/views/MinigameProgressBar.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/sound/SoundManager.h"

namespace {

constexpr double REPLAY_SCALE = 0.75;

void addToTutorialLayer(const std::shared_ptr<rt::DisplayObject>& object) {
  Displayer::getInstance()->addChildToLayer(object, Displayer::TUTORIAL_LAYER);
}

}  // namespace

void MinigameState::enter() {
  const auto level = level_.lock();
  if (!level) return;
  // Both flags may still be set from the last run; a stale gamEnd would make this one ignore every
  // score and miss.
  level->gamEnd = false;
  level->isInternallyPaused = false;
  // Has to precede placeCornerButtons and connectCounters, which take their listeners' owner from
  // it.
  visit_.begin(*this);
  FlurryEvents::logEnterEvent(level->id());
  placeCornerButtons();
  level->prepareTutorial();
  level->initLevel();
  playMusic(*level);
  progressBar = rt::create<MinigameProgressBar>();
  progressBar->setPosition(16, 120);
  scoring = std::make_shared<ScoringComponent>();
  health = std::make_shared<HealthPointsComponent>();
  // The bar and both counters must exist by now, because connectCounters dereferences them.
  connectCounters(*level);
  const auto tutorialLayer = Displayer::getInstance()->getLayer(Displayer::TUTORIAL_LAYER);
  // During play the layer holding the bar lets presses through to the game; dropPanel turns its
  // input back on for the overlay.
  tutorialLayer->setMouseEnabled(false);
  tutorialLayer->setMouseChildren(false);
  addToTutorialLayer(progressBar);
}

// The registry's own listeners came first: the settings button opens the window, the thumbnail
// button the more-apps page, and then the game pauses.
void MinigameState::placeCornerButtons() {
  const auto self = visit_.owner();
  const auto ui = GenericUI::getInstance();
  ui->showCornerButtons(THUMBS_SCALE);
  ui->getButton(GenericUI::SETTINGS_BUTTON)->pressed.add(self, &MinigameState::pauseMinigame);
  auto& thumbs = ui->getButton(GenericUI::THUMBS_BUTTON)->pressed;
  thumbs.add(self, &MinigameState::pauseMinigame);
  // A lambda cannot be named again for removal as a method can, so its id is kept for endingLevel.
  thumbsSettings = thumbs.add(self, [] { GenericUI::getInstance()->showSettingsWindow(); });
  GenericUI::resumed->add(self, &MinigameState::resumeMinigame);
}

void MinigameState::playMusic(GenericMinigameLevel& level) {
  const auto music = SoundBootstrap::music();
  if (music->isPlaying(SoundBootstrap::SOUNDTRACK_COVER))
    music->stop(SoundBootstrap::SOUNDTRACK_COVER);
  // Cleared before the early return, so a level without music leaves no old sound for endRun to
  // fade.
  soundtrack.reset();
  if (level.soundtrackName.empty()) return;
  soundtrack = music->play(level.soundtrackName, {.volume = MUSIC_VOLUME,
                                                  .loops = -1,
                                                  .allowMultiple = false,
                                                  .allowInterrupt = true,
                                                  .seamlessLoop = true});
  // A replay restarts the same sound, which may still carry the last run's fade.
  if (soundtrack) soundtrack->setVolume(MUSIC_VOLUME);
}

// Reports pass through onScore and onMiss instead of going straight to the counters, so that they
// can be dropped after the end. The bar listens to the counters directly, and the two endings are
// one-time listeners.
void MinigameState::connectCounters(GenericMinigameLevel& level) {
  const auto self = visit_.owner();
  level.scoreUpdated.add(self, &MinigameState::onScore);
  level.healthLost.add(self, &MinigameState::onMiss);
  scoring->scorePercentageUpdated.add(progressBar, &MinigameProgressBar::updateProgress);
  scoring->gameWon.addOnce(self, &MinigameState::onGameWon);
  health->healthPointLost.add(progressBar, &MinigameProgressBar::updateHealth);
  health->gameLost.addOnce(self, &MinigameState::onGameLost);
}

void MinigameState::onScore(int points) {
  const auto level = level_.lock();
  if (level && !level->gamEnd && scoring) scoring->addScore(points);
}

void MinigameState::onMiss() {
  const auto level = level_.lock();
  if (level && !level->gamEnd && health) health->loseHealthPoint();
}

void MinigameState::pauseMinigame() {
  if (const auto level = level_.lock()) level->pause();
}

void MinigameState::resumeMinigame() {
  const auto level = level_.lock();
  // endRun pauses the level for good, so closing the settings window after the end must not set it
  // moving again.
  if (!level || level->gamEnd) return;
  level->resume();
}

void MinigameState::onGameWon() {
  // Null when the run is already over, which keeps a late win from following a loss, or the
  // reverse.
  const auto level = endingLevel();
  if (!level) return;
  FlurryEvents::logWinEvent(level->id());
  showUI();
  winPanel = dropPanel(WIN_PANEL);
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_MISSION_COMPLETE);
  // The panel falls from above the screen to its middle in 1.5 s, while the shade waits 0.5 s and
  // is full at 1 s.
  rt::tween::to(winPanel, 1.5, {{"y", DESIGN_HEIGHT / 2}}, {.ease = rt::ease::bounceOut});
  rt::tween::to(overlay, 0.5, {{"autoAlpha", 1}}, {.delay = 0.5, .ease = rt::ease::sineOut});
  // The overlay is added before the panel, so that it shades the scene and not the panel.
  addToTutorialLayer(overlay);
  addToTutorialLayer(winPanel);
  level->gameComplete = true;
  endRun(*level);
  progressBar->doProgressCompleteAnimation();
}

void MinigameState::onGameLost() {
  const auto level = endingLevel();
  if (!level) return;
  FlurryEvents::logLoseEvent(level->id());
  showUI();
  showRestart();
  losePanel = dropPanel(LOSE_PANEL);
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_MISSION_LOST);
  // Unlike after a win, the shade starts at once and is full after 0.5 s.
  rt::tween::to(overlay, 0.5, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
  rt::tween::to(losePanel, 1.5, {{"y", DESIGN_HEIGHT / 2}}, {.ease = rt::ease::bounceOut});
  addToTutorialLayer(overlay);
  addToTutorialLayer(losePanel);
  endRun(*level);
}

// The level whose run ends now, none when it has ended already. From here on a thumbs press
// only opens the more-apps page.
std::shared_ptr<GenericMinigameLevel> MinigameState::endingLevel() {
  const auto level = level_.lock();
  if (!level || level->gamEnd) return nullptr;
  // Only the two thumbs listeners go here; the settings button keeps its pause until the visit
  // ends.
  const auto self = visit_.owner();
  const auto ui = GenericUI::getInstance();
  auto& thumbs = ui->getButton(GenericUI::THUMBS_BUTTON)->pressed;
  thumbs.remove(self, &MinigameState::pauseMinigame);
  thumbs.remove(thumbsSettings);
  return level;
}

// Both endings: the music drops a little and the scene stands still from the next frame.
void MinigameState::endRun(GenericMinigameLevel& level) {
  // Set before the pause, so that from then on resumeMinigame refuses to undo it.
  level.gamEnd = true;
  if (soundtrack)
    musicFade = rt::tween::fromTo(
        soundtrack, 1, {{"volume", &rt::Sound::volume, &rt::Sound::setVolume, MUSIC_VOLUME}},
        {{"volume", &rt::Sound::volume, &rt::Sound::setVolume, MUSIC_END_VOLUME}},
        {.ease = rt::ease::quadOut});
  level.pause();
}

// The panel waits above the top edge; the overlay, not yet shown, shades the whole screen and
// takes every press, so after the end the scene behind it never answers, whatever turned the
// tutorial layer's input on or off before.
std::shared_ptr<rt::Clip> MinigameState::dropPanel(const char* key) {
  auto panel = AssetFactory::getAsset(key);
  // A panel 300 high starts at y = -300 and is later tweened down by the caller.
  panel->setPosition(AppData::NEW_WIDTH / 2, -panel->height());
  overlay = DisplayUtils::getAsset(OVERLAY);
  const auto tutorialLayer = Displayer::getInstance()->getLayer(Displayer::TUTORIAL_LAYER);
  tutorialLayer->setMouseEnabled(true);
  tutorialLayer->setMouseChildren(true);
  overlay->setWidth(AppData::NEW_WIDTH);
  overlay->setHeight(DESIGN_HEIGHT);
  overlay->setPosition(0, 0);
  // Starts at zero because the callers' autoAlpha tweens bring it up to 1.
  overlay->setAlpha(0);
  return panel;
}

void MinigameState::showUI() {
  const auto ui = GenericUI::getInstance();
  ui->getButton(GenericUI::NEXT_BUTTON)->setScale(1);
  // Truncated to a whole pixel: a width of 1280 gives 1203.33 and so 1203.
  ui->setButtonPos(GenericUI::NEXT_BUTTON, std::trunc(AppData::NEW_WIDTH - 230.0 / 3), 693);
  ui->showButton(GenericUI::NEXT_BUTTON, Displayer::UI_LAYER);
  ui->nextBtnPressed->addOnce(visit_.owner(), &MinigameState::changeState);
}

void MinigameState::showRestart() {
  const auto ui = GenericUI::getInstance();
  ui->getButton(GenericUI::REPLAY_BUTTON)->setScale(REPLAY_SCALE);
  ui->setButtonPos(GenericUI::REPLAY_BUTTON, std::trunc(AppData::NEW_WIDTH / 2), 678);
  ui->showButton(GenericUI::REPLAY_BUTTON, Displayer::UI_LAYER);
  ui->replaybtnPressed->addOnce(visit_.owner(), &MinigameState::restartMinigame);
}

void MinigameState::restartMinigame() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logRestartEvent(level->id());
  level->restartMinigame();
}

void MinigameState::changeState() {
  if (const auto level = level_.lock()) level->goToNextState();
}

void MinigameState::exit() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logExitEvent(level->id());
  // The fade would otherwise keep setting the volume of a sound that is stopped on the next line.
  musicFade.kill();
  if (!level->soundtrackName.empty()) SoundBootstrap::music()->stop(level->soundtrackName);
  level->resetLevel();
  // Tweens are killed while the pointers still name their targets; a run left before its end has
  // none of the three, hence the null test.
  for (const auto& object : {winPanel, losePanel, overlay})
    if (object) rt::tween::killTweensOf(object);
  winPanel.reset();
  losePanel.reset();
  overlay.reset();
  // Drops the run's listeners before the counters they serve are released.
  visit_.end();
  scoring.reset();
  health.reset();
  if (progressBar) progressBar->removeFromParent();
  progressBar.reset();
  soundtrack.reset();
  Displayer::getInstance()->clearDisplay();
  GenericUI::getInstance()->hideUI();
}

void MinigameState::deactivate() {
  const auto level = level_.lock();
  // A level already marked as paused does not get the settings window opened a second time.
  if (!level || level->isInternallyPaused) return;
  GenericUI::getInstance()->showSettingsWindow();
  pauseMinigame();
}
