#include "states/levelstates/MinigameState.h"

#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "levels/GenericMinigameLevel.h"
#include "mobile/flurry/FlurryEvents.h"

void MinigameState::enter() {
  const auto level = level_.lock();
  if (!level) return;
  level->isInternallyPaused = false;
  const auto self = shared_from_this();
  const auto ui = GenericUI::getInstance();
  ui->showCornerButtons(THUMBS_SCALE);
  // The registry's own listeners came first: the settings button opens the window, the thumbnail
  // button the more-apps page, and then the game pauses.
  ui->getButton(GenericUI::SETTINGS_BUTTON)->pressed.add(self, &MinigameState::pauseMinigame);
  auto& thumbs = ui->getButton(GenericUI::THUMBS_BUTTON)->pressed;
  thumbs.add(self, &MinigameState::pauseMinigame);
  thumbs.add(ui, &GenericUI::showSettingsWindow);
  GenericUI::resumed->add(self, &MinigameState::resumeMinigame);
}

void MinigameState::exit() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logExitEvent(level->id());
  level->resetLevel();
  const auto ui = GenericUI::getInstance();
  ui->getButton(GenericUI::SETTINGS_BUTTON)->pressed.remove(this, &MinigameState::pauseMinigame);
  auto& thumbs = ui->getButton(GenericUI::THUMBS_BUTTON)->pressed;
  thumbs.remove(this, &MinigameState::pauseMinigame);
  thumbs.remove(ui, &GenericUI::showSettingsWindow);
  GenericUI::resumed->remove(this, &MinigameState::resumeMinigame);
  Displayer::getInstance()->clearDisplay();
  ui->hideUI();
}

void MinigameState::deactivate() {
  const auto level = level_.lock();
  if (!level || level->isInternallyPaused) return;
  GenericUI::getInstance()->showSettingsWindow();
  pauseMinigame();
}

void MinigameState::pauseMinigame() {
  if (const auto level = level_.lock()) level->pause();
}

void MinigameState::resumeMinigame() {
  if (const auto level = level_.lock()) level->resume();
}
