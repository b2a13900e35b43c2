#include "states/gamestates/StartState.h"

#include "MossmendGame.h"
#include "components/display/Displayer.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/services/Advert.h"
#include "runtime/services/Analytics.h"
#include "states/gamestates/CoverMusic.h"

void StartState::enter() {
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::COVER_ENTERED);
  auto& advert = rt::Advert::getInstance();
  if (!advert.isMoreAppsCached()) advert.cacheMoreApps();
  CoverMusic::playUnlessPlaying();
  const auto displayer = Displayer::getInstance();
  displayer->addChildToLayer(DisplayUtils::getAsset("CoverBackground"),
                             Displayer::BACKGROUND_LAYER);
  displayer->addChildToLayer(
      AssetFactory::getAsset("ui.title_view", static_cast<int>(DisplayUtils::LEFT_OFFSET + TITLE_X),
                             static_cast<int>(TITLE_Y)),
      Displayer::BACKGROUND_LAYER);
}

void StartState::exit() {
  if (const auto game = game_.lock()) game->leftFromLevelSelect = false;
  Displayer::getInstance()->clearDisplay();
}

void StartState::gotoLevelSelect() {
  if (const auto game = game_.lock()) game->changeState(MossmendGame::LEVEL_SELECT_STATE);
}

void StartState::gotoGallery() {
  if (const auto game = game_.lock()) game->changeState(MossmendGame::GALLERY_STATE);
}
