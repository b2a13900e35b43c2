#include "states/gamestates/LevelSelectState.h"

#include "MossmendGame.h"
#include "components/display/Displayer.h"
#include "mobile/flurry/FlurryEvents.h"
#include "runtime/services/Analytics.h"
#include "states/gamestates/CoverMusic.h"

void LevelSelectState::enter() {
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::MAP_ENTERED);
  CoverMusic::playUnlessPlaying();
  helicopterMoving = false;
}

void LevelSelectState::exit() {
  if (const auto game = game_.lock()) game->leftFromLevelSelect = true;
  Displayer::getInstance()->clearDisplay();
}

void LevelSelectState::changeState() {
  if (helicopterMoving) return;
  if (const auto game = game_.lock()) game->changeState(MossmendGame::START_STATE);
}

void LevelSelectState::gotoGallery() {
  if (helicopterMoving) return;
  if (const auto game = game_.lock()) game->changeState(MossmendGame::GALLERY_STATE);
}

void LevelSelectState::selectLevel(const std::string& levelID, double, double, const std::string&) {
  helicopterMoving = true;
  if (const auto game = game_.lock()) game->setLevel(levelID);
}

void LevelSelectState::changeStateToPlay() {
  if (const auto game = game_.lock()) game->changeState(MossmendGame::PLAY_STATE);
}
