/*
 * Puts up the cover and takes it down again. Entering logs the visit, has the more-apps advert
 * cached if it is not yet, keeps the cover music going and fills the background and ui layers. The
 * buttons are shared ones from GenericUI, so the cover only places and shows them, and hooks its
 * own handlers to play and gallery. A press on either goes through leaveFor, which hides both
 * before asking the game for the new screen.
 */
#include "states/gamestates/StartState.h"

#include "MossmendGame.h"
#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/ui/buttons/ThumbsBtn.h"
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
      AssetFactory::getAsset("ui.title_view",
                             static_cast<int>(DisplayUtils::LEFT_OFFSET + COLUMN_X),
                             static_cast<int>(TITLE_Y)),
      Displayer::BACKGROUND_LAYER);
  placeButtons();
}

void StartState::placeButtons() {
  // The listeners are tied to this pointer, so a shared_ptr must already own the state here;
  // shared_from_this throws otherwise.
  const auto self = shared_from_this();
  const auto ui = GenericUI::getInstance();
  const double column = DisplayUtils::LEFT_OFFSET + COLUMN_X;

  const auto play = ui->getButton(GenericUI::PLAY_BUTTON);
  ui->enableButton(GenericUI::PLAY_BUTTON, self, &StartState::gotoLevelSelect,
                   Displayer::BACKGROUND_LAYER, column, PLAY_Y);
  const auto gallery = ui->getButton(GenericUI::GALLERY_BUTTON);
  // Stacked from play's position, so play has to be placed first. With heights of 100 and 80 the y
  // is 540 + 50 + 40 + 10 = 640, which leaves a gap of MARGIN between the two.
  ui->enableButton(GenericUI::GALLERY_BUTTON, self, &StartState::gotoGallery,
                   Displayer::BACKGROUND_LAYER, column,
                   play->y() + play->height() / 2 + gallery->height() / 2 + MARGIN);

  const auto credits = ui->getButton(GenericUI::CREDITS_BUTTON);
  // Half the size plus MARGIN keeps the near edges 10 units from the corner, as buttons are placed
  // by their middle. For-parents and settings take their y from this button, so it goes first.
  ui->setButtonPos(GenericUI::CREDITS_BUTTON, credits->width() / 2 + MARGIN,
                   credits->height() / 2 + MARGIN);
  ui->showButton(GenericUI::CREDITS_BUTTON, Displayer::UI_LAYER);

  const auto parents = ui->getButton(GenericUI::FOR_PARENTS_BUTTON);
  ui->setButtonPos(GenericUI::FOR_PARENTS_BUTTON,
                   credits->x() + credits->width() / 2 + parents->width() / 2 +
                       DisplayUtils::fingerGap(credits->width(), parents->width(), MARGIN),
                   credits->y());
  ui->showButton(GenericUI::FOR_PARENTS_BUTTON, Displayer::UI_LAYER);

  const auto settings = ui->getButton(GenericUI::SETTINGS_BUTTON);
  ui->setButtonPos(GenericUI::SETTINGS_BUTTON, AppData::NEW_WIDTH - settings->width() / 2 - MARGIN,
                   credits->y());
  ui->showButton(GenericUI::SETTINGS_BUTTON, Displayer::UI_LAYER);

  const auto thumbs = std::dynamic_pointer_cast<ThumbsBtn>(ui->getButton(GenericUI::THUMBS_BUTTON));
  thumbs->onScreenEntered(1);
  ui->setButtonPos(GenericUI::THUMBS_BUTTON, thumbs->width() / 2 + MARGIN,
                   DESIGN_HEIGHT - thumbs->height() / 2 - MARGIN);
  ui->showButton(GenericUI::THUMBS_BUTTON, Displayer::UI_LAYER);
}

void StartState::exit() {
  // Clears the mark the map leaves for the gallery, so a gallery opened from the cover does not
  // count as entered from the map.
  if (const auto game = game_.lock()) game->leftFromLevelSelect = false;
  const auto ui = GenericUI::getInstance();
  ui->getButton(GenericUI::PLAY_BUTTON)->pressed.remove(this, &StartState::gotoLevelSelect);
  ui->getButton(GenericUI::GALLERY_BUTTON)->pressed.remove(this, &StartState::gotoGallery);
  Displayer::getInstance()->clearDisplay();
  ui->hideUI();
}

void StartState::gotoLevelSelect() {
  leaveFor(MossmendGame::LEVEL_SELECT_STATE);
}

void StartState::gotoGallery() {
  leaveFor(MossmendGame::GALLERY_STATE);
}

void StartState::leaveFor(const char* screenId) {
  const auto ui = GenericUI::getInstance();
  ui->hideButton(GenericUI::PLAY_BUTTON);
  ui->hideButton(GenericUI::GALLERY_BUTTON);
  if (const auto game = game_.lock()) game->changeState(screenId);
}
