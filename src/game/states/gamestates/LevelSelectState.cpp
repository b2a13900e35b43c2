/*
 * Runs the map screen: a scrolling map of level buttons, a helicopter that flies to the chosen
 * level, and a hint that points to the gallery. enter sets up the scene and chooses its opening
 * scroll, update advances the scroll and the shadow, and selectLevel starts a flight whose end
 * switches to play. While helicopterMoving is set, the ways back and to the gallery are closed.
 * scrollShowcaseDone and showingGalleryTutorial carry over from one visit to the next, whereas
 * exit cancels the visit's delayed calls and panel tweens.
 */
#include "states/gamestates/LevelSelectState.h"

#include "MossmendGame.h"
#include "components/ScrollableLevelSelect.h"
#include "components/display/Displayer.h"
#include "components/mapcomps/MovingHelicopter.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/ui/buttons/ThumbsBtn.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/services/Analytics.h"
#include "states/gamestates/CoverMusic.h"

void LevelSelectState::enter() {
  const auto game = game_.lock();
  if (!game) return;
  // The visit begins before anything subscribes, because its owner is what the listeners here and
  // in the helpers are bound to; exit ends it.
  visit_.begin(*this);
  const auto self = visit_.owner();
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::MAP_ENTERED);
  helicopter = game->getHelicopter();
  helicopter->start();
  shadow = game->getHelicopterShadow();
  // Placed once here, since update moves the shadow only during a flight.
  shadowFollowsHelicopter();
  CoverMusic::playUnlessPlaying();
  placeButtons();
  if (game->galleryTutEnabled) {
    tutorial = Tutorial::create();
    // A hint carried over from an earlier visit is pointed out again. This needs placeButtons to
    // have run, as the hand is placed from the gallery button's position.
    if (showingGalleryTutorial) pointToGallery();
  } else {
    // A flag left set would make showTutorial return before it hooks up the level tutorial.
    showingGalleryTutorial = false;
  }
  map = game->levelSelector;
  levelSelect = ScrollableLevelSelect::create(map, true, false);
  levelSelect->setLimit(map->getWidth());
  // Comes after map, levelSelect and tutorial are set, because it uses the first two and may point
  // the hand with the third.
  chooseScroll(*game);
  game->resetLevelSelector();
  Displayer::getInstance()->addChildToLayer(levelSelect, Displayer::MENU_LAYER);
  map->levelSelectedSignal.addOnce(self, &LevelSelectState::selectLevel);
  map->tutorialNeededSignal.add(self, &LevelSelectState::showTutorial);
  levelSelect->addHelicopter(helicopter);
  map->addChildUnderMenus(shadow);
  helicopter->playSound();
  // The flight that ended the last visit leaves this true, which would block the back and gallery
  // buttons.
  helicopterMoving = false;
}

void LevelSelectState::placeButtons() {
  const auto self = visit_.owner();
  const auto ui = GenericUI::getInstance();
  const double right = AppData::NEW_WIDTH - EDGE_MARGIN;

  // The next button, mirrored, is the way back.
  const auto back = ui->getButton(GenericUI::NEXT_BUTTON);
  back->setScaleX(-1);
  back->setScaleY(1);
  ui->enableButton(GenericUI::NEXT_BUTTON, self, &LevelSelectState::changeState,
                   Displayer::UI_LAYER, BACK_X, BOTTOM_ROW_Y);

  const auto settings = ui->getButton(GenericUI::SETTINGS_BUTTON);
  ui->setButtonPos(GenericUI::SETTINGS_BUTTON, right - settings->width() / 2,
                   settings->height() / 2 + EDGE_MARGIN);
  ui->showButton(GenericUI::SETTINGS_BUTTON, Displayer::UI_LAYER);

  // The thumbs button is placed before the gallery button, whose position is worked out from its x
  // and width.
  const auto thumbs = std::dynamic_pointer_cast<ThumbsBtn>(ui->getButton(GenericUI::THUMBS_BUTTON));
  thumbs->onScreenEntered(DisplayUtils::INTERFACE_SCALE);
  ui->setButtonPos(GenericUI::THUMBS_BUTTON, right - thumbs->width() / 2, BOTTOM_ROW_Y);
  ui->showButton(GenericUI::THUMBS_BUTTON, Displayer::UI_LAYER);

  const auto gallery = ui->getButton(GenericUI::GALLERY_BUTTON);
  // Scaled before its width is read for the position below. With thumbs at 900 and 100 wide, a
  // gallery button 120 wide and a margin of 10, the centre lands at 900 - 50 - 60 - 10 = 780.
  gallery->setScale(GALLERY_SCALE * DisplayUtils::INTERFACE_SCALE);
  ui->enableButton(
      GenericUI::GALLERY_BUTTON, self, &LevelSelectState::gotoGallery, Displayer::UI_LAYER,
      thumbs->x() - thumbs->width() / 2 - gallery->width() / 2 - EDGE_MARGIN, BOTTOM_ROW_Y);
}

// The first visit of a run pans over the whole map and leaves a finished care level's panel for
// the next visit.
void LevelSelectState::chooseScroll(MossmendGame& game) {
  const auto self = visit_.owner();
  if (!scrollShowcaseDone) {
    currentBtn = map->getCurrentLevelButton();
    levelSelect->doShowcase(currentBtn);
    levelSelect->scrolled.addOnce(self, &LevelSelectState::updateLevelSelect);
    // Set as the showcase starts, not when it ends; exit takes it back if it has to stop the
    // showcase.
    scrollShowcaseDone = true;
    return;
  }
  if (game.justCompletedCareLevel) {
    // Cleared as soon as it is read, so one finished level brings the panel down once.
    game.justCompletedCareLevel = false;
    showSavedPanel();
    if (AppData::galleryVisited() != 1) {
      // 0 records that the hint was given but the gallery not yet seen; GalleryState::enter turns
      // it into 1.
      AppData::setGalleryVisited(0);
      showGalleryTutorial();
    }
  }
  // With no next button the map stays where it is, and no highlight is scheduled from here.
  if (const auto next = map->getNextLevelButton()) {
    rt::anim::delayedCall(NEXT_SCROLL_DELAY, {levelSelect, &ScrollableLevelSelect::scrollTo,
                                              std::shared_ptr<rt::DisplayObject>(next)});
    currentBtn = next;
    levelSelect->scrolled.addOnce(self, &LevelSelectState::updateLevelSelect);
  }
}

void LevelSelectState::pointToGallery() {
  const auto gallery = GenericUI::getInstance()->getButton(GenericUI::GALLERY_BUTTON);
  // The target is the middle of the button's left edge, assuming a centred origin, with the ui
  // layer as the parent because the button stands in it.
  tutorial->pointToPosOnParent2(gallery->x() - gallery->width() / 2, gallery->y(),
                                Displayer::getInstance()->getLayer(Displayer::UI_LAYER));
}

void LevelSelectState::showGalleryTutorial() {
  // Repeat calls change nothing. When there is no tutorial object the flag is still set, and the
  // next enter either points the hand or, with the hint disabled, clears the flag.
  if (showingGalleryTutorial || AppData::galleryVisited() == 1) return;
  showingGalleryTutorial = true;
  if (tutorial) pointToGallery();
}

void LevelSelectState::updateLevelSelect() {
  if (currentBtn)
    rt::anim::delayedCall(HIGHLIGHT_DELAY, {currentBtn, &LevelSelectButton::doHighlight});
  map->updateButtons();
}

// The signal's coordinates are ignored; the scroll goes to the map's current button instead. While
// the gallery hint is up the map still scrolls, but the level tutorial is held back so the two do
// not compete.
void LevelSelectState::showTutorial(double, double) {
  const auto current = map->getCurrentLevelButton();
  if (!current) return;
  levelSelect->scrollTo(current);
  if (showingGalleryTutorial) return;
  levelSelect->scrolled.add(map, &LevelSelectMap::showTutorial);
}

void LevelSelectState::showSavedPanel() {
  savedPanel = AssetFactory::getAsset(SAVED_PANEL_KEY);
  // The panel starts its own height above the top edge. It drops to y 0 during the first second,
  // rests until the second tween starts at 2 s, and is back up at 3 s.
  const double above = -savedPanel->height();
  savedPanel->setPosition(AppData::NEW_WIDTH / 2, above);
  Displayer::getInstance()->addChildToLayer(savedPanel, Displayer::TUTORIAL_LAYER);
  rt::tween::to(savedPanel, 1, {{"y", 0}}, {.ease = rt::ease::bounceOut});
  rt::tween::to(savedPanel, 1, {{"y", above}}, {.delay = 2, .ease = rt::ease::backIn});
}

void LevelSelectState::changeState() {
  // During a flight the level is already set and the end of the flight will switch to play, so a
  // press here is ignored.
  if (helicopterMoving) return;
  if (const auto game = game_.lock()) game->changeState(MossmendGame::START_STATE);
}

void LevelSelectState::gotoGallery() {
  if (helicopterMoving) return;
  if (const auto game = game_.lock()) game->changeState(MossmendGame::GALLERY_STATE);
}

void LevelSelectState::selectLevel(std::string levelID, double x, double y, std::string type) {
  // Both sets of buttons go off first, so that a second choice cannot interrupt the flight; exit
  // turns them on again.
  GenericUI::disableButtons();
  levelSelect->disableButtons();
  const auto limits = map->getXLimits();
  // limits.x and limits.y are the left and right ends of a range of x. A helicopter outside it is
  // moved to just beyond the nearer end, which shortens the way in: with limits 500 and 1500 and
  // an entry of 50, one at 100 starts from 450 and one at 2000 from 1550.
  if (helicopter->x() < limits.x)
    helicopter->setX(limits.x - HELICOPTER_ENTRY);
  else if (helicopter->x() > limits.y)
    helicopter->setX(limits.y + HELICOPTER_ENTRY);
  map->hideTutorial();
  helicopter->moveTo(x, y, type);
  helicopterMoving = true;
  helicopter->completed.addOnce(visit_.owner(), &LevelSelectState::changeStateToPlay);
  // Set at take-off, so the level is known by the time changeStateToPlay runs.
  if (const auto game = game_.lock()) game->setLevel(levelID);
}

void LevelSelectState::changeStateToPlay() {
  if (const auto game = game_.lock()) game->changeState(MossmendGame::PLAY_STATE);
}

void LevelSelectState::update(double dt) {
  levelSelect->update(dt);
  if (helicopterMoving) shadowFollowsHelicopter();
}

void LevelSelectState::shadowFollowsHelicopter() {
  shadow->setPosition(helicopter->x(), helicopter->y());
  // The scales are copied as well as the position, so the shadow turns and resizes with the
  // helicopter.
  shadow->setScaleX(helicopter->scaleX());
  shadow->setScaleY(helicopter->scaleY());
}

void LevelSelectState::exit() {
  if (tutorial) {
    tutorial->hideTutorial();
    // The ui layer outlives every screen, so a hand left in it would stay there for the run.
    tutorial->getPointer()->removeFromParent();
    tutorial.reset();
  }
  // GalleryState reads this to decide whether its back button leads here or to the cover.
  if (const auto game = game_.lock()) game->leftFromLevelSelect = true;
  GenericUI::enableButtons();
  levelSelect->enableButtons();
  // The game hands out the helicopter at each entry, so it is silenced, reset and detached here
  // before its next use.
  helicopter->stopSound();
  helicopter->reset();
  helicopter->removeFromParent();
  visit_.end();
  Displayer::getInstance()->clearDisplay();
  GenericUI::getInstance()->hideUI();
  // A scroll still waiting on its short delay would otherwise move the map on the next screen, and
  // a highlight would grow a button of a map no longer shown.
  rt::anim::killDelayedCallsTo(levelSelect, &ScrollableLevelSelect::scrollTo);
  // currentBtn stays null when no opening scroll has picked a button, so there may be no highlight
  // to cancel.
  if (currentBtn) rt::anim::killDelayedCallsTo(currentBtn, &LevelSelectButton::doHighlight);
  // The saved-pet panel drops in and goes back up on its own tweens, which end with the visit.
  if (savedPanel) rt::tween::killTweensOf(savedPanel);
  savedPanel.reset();
  // A map that is not scrollable at this point has its showcase stopped, and clearing the flag
  // makes the next visit pan from the beginning.
  if (!levelSelect->scrollable) {
    levelSelect->stopShowCase();
    scrollShowcaseDone = false;
  }
}
