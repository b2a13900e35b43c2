#include "states/gamestates/GalleryState.h"

#include "MossmendGame.h"
#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/ui/buttons/ThumbsBtn.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/services/Analytics.h"

void GalleryState::enter() {
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::GALLERY_ENTERED);
  Displayer::getInstance()->addChildToLayer(DisplayUtils::getAsset("GalleryBackgroundView"),
                                            Displayer::BACKGROUND_LAYER);
  placeButtons();
  // 0 means the map pointed at the gallery button in this run: seeing the gallery ends that hint
  // for good.
  if (AppData::galleryVisited() == 0) {
    AppData::setGalleryVisited(1);
    if (const auto game = game_.lock()) game->onGalleryVisited();
  }
}

void GalleryState::placeButtons() {
  const auto ui = GenericUI::getInstance();

  const auto back = ui->getButton(GenericUI::NEXT_BUTTON);
  back->setScaleX(-1);
  back->setScaleY(1);
  ui->enableButton(GenericUI::NEXT_BUTTON, shared_from_this(), &GalleryState::changeState,
                   Displayer::UI_LAYER, back->width() / 2 + MARGIN,
                   AppData::ORIGINAL_HEIGHT - BACK_RISE);

  const auto settings = ui->getButton(GenericUI::SETTINGS_BUTTON);
  ui->setButtonPos(GenericUI::SETTINGS_BUTTON, AppData::NEW_WIDTH - settings->width() / 2 - MARGIN,
                   settings->height() / 2 + MARGIN);
  ui->showButton(GenericUI::SETTINGS_BUTTON, Displayer::UI_LAYER);

  const auto thumbs = std::dynamic_pointer_cast<ThumbsBtn>(ui->getButton(GenericUI::THUMBS_BUTTON));
  thumbs->onScreenEntered(1);
  ui->setButtonPos(GenericUI::THUMBS_BUTTON, thumbs->width() / 2 + MARGIN,
                   thumbs->height() / 2 + MARGIN);
  ui->showButton(GenericUI::THUMBS_BUTTON, Displayer::UI_LAYER);
}

void GalleryState::exit() {
  const auto ui = GenericUI::getInstance();
  ui->nextBtnPressed->removeAll();
  Displayer::getInstance()->clearDisplay();
  ui->hideUI();
}

void GalleryState::changeState() {
  const auto game = game_.lock();
  if (!game) return;
  game->changeState(game->leftFromLevelSelect ? MossmendGame::LEVEL_SELECT_STATE
                                              : MossmendGame::START_STATE);
}

void GalleryState::selectLevel(const std::string& levelID) {
  const auto game = game_.lock();
  if (!game) return;
  game->setLevel(levelID);
  game->changeState(MossmendGame::PLAY_STATE);
}
