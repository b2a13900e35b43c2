/*
 * Runs the gallery screen from entry to exit. enter stacks the background and then the gallery in
 * one layer, listens for a picture press and places the shared buttons. changeState and
 * selectLevel ask the game for the next state; the game is held weakly, and both do nothing once
 * it is gone. exit detaches from the back button, clears the display and hides the shared buttons.
 */
#include "states/gamestates/GalleryState.h"

#include "MossmendGame.h"
#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "levels/gallery/SavedPetsGallery.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/services/Analytics.h"

void GalleryState::enter() {
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::GALLERY_ENTERED);
  Displayer::getInstance()->addChildToLayer(DisplayUtils::getAsset("GalleryBackgroundView"),
                                            Displayer::BACKGROUND_LAYER);
  gallery = rt::create<SavedPetsGallery>();
  Displayer::getInstance()->addChildToLayer(gallery, Displayer::BACKGROUND_LAYER);
  gallery->itemPressed.addOnce(shared_from_this(), &GalleryState::selectLevel);
  placeButtons();
  // 0 means the map pointed at the gallery button in this run: seeing the gallery ends that hint
  // for good.
  if (AppData::galleryVisited() == 0) {
    // The 1 keeps this branch from running on later entries, and the map's state checks for it
    // before it starts its hint.
    AppData::setGalleryVisited(1);
    if (const auto game = game_.lock()) game->onGalleryVisited();
  }
}

void GalleryState::placeButtons() {
  const auto ui = GenericUI::getInstance();

  const auto back = ui->getButton(GenericUI::NEXT_BUTTON);
  // A negative x scale mirrors the button. It is shared with other screens, so both scales are set
  // here.
  back->setScaleX(-1);
  back->setScaleY(1);
  // Half the width plus the margin keeps the button clear of the left edge: a width of 100 puts
  // its centre at 60.
  ui->enableButton(GenericUI::NEXT_BUTTON, shared_from_this(), &GalleryState::changeState,
                   Displayer::UI_LAYER, back->width() / 2 + MARGIN, DESIGN_HEIGHT - BACK_RISE);

  ui->showCornerButtons(1);
}

void GalleryState::exit() {
  const auto ui = GenericUI::getInstance();
  ui->nextBtnPressed->remove(this, &GalleryState::changeState);
  Displayer::getInstance()->clearDisplay();
  ui->hideUI();
}

void GalleryState::changeState() {
  const auto game = game_.lock();
  if (!game) return;
  // LevelSelectState::exit sets leftFromLevelSelect, which is how a visit from the map finds its
  // way back there.
  game->changeState(game->leftFromLevelSelect ? MossmendGame::LEVEL_SELECT_STATE
                                              : MossmendGame::START_STATE);
}

void GalleryState::selectLevel(const std::string& levelID) {
  const auto game = game_.lock();
  if (!game) return;
  // The level is set before the switch, so it is in place when the play state takes over.
  game->setLevel(levelID);
  game->changeState(MossmendGame::PLAY_STATE);
}
