/*
 * Builds the screens, layers, levels and map helicopter once, then passes control between them.
 * Screen changes go through changeState, which finds the state in statesDict and hands it to fsm;
 * the exit button and a finished level lead there too. Each tick goes to fsm first and then to the
 * level manager. All of this rests on init, so members such as displayer and levelManager are null
 * until it has run.
 */
#include "MossmendGame.h"

#include "components/display/Displayer.h"
#include "components/mapcomps/MovingHelicopter.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "levels/LevelCreator.h"
#include "levels/LevelManager.h"
#include "levels/LevelsEnum.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/lifetime/Self.h"
#include "states/gamestates/GalleryState.h"
#include "states/gamestates/LevelSelectState.h"
#include "states/gamestates/PlayState.h"
#include "states/gamestates/StartState.h"

MossmendGame::MossmendGame(rt::CreateKey) {}

// Defined here, where LevelCreator is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
MossmendGame::~MossmendGame() = default;

std::shared_ptr<MossmendGame> MossmendGame::create() {
  auto game = rt::create<MossmendGame>();
  // A game that is not on the stage yet waits for its arrival; addOnce drops the listener after
  // one call, so a second arrival does not build everything again.
  if (game->isOnStage())
    game->init();
  else
    game->addedToStage().addOnce(game, &MossmendGame::init);
  return game;
}

void MossmendGame::init() {
  galleryTutEnabled = true;
  config = AppData::getInstance();
  displayer = Displayer::getInstance();
  addChild(displayer);
  // The states are constructed while levelSelector, levelManager and helicopter are still null, so
  // their constructors cannot use these through the game pointer.
  buildScreens();
  levelSelector = LevelSelectMap::create();
  buildInterface();
  buildLevels();
  buildHelicopter();
  changeState(START_STATE);
  resize();
}

void MossmendGame::buildScreens() {
  const auto self = rt::self(this);
  statesDict[START_STATE] = std::make_shared<StartState>(self);
  statesDict[PLAY_STATE] = std::make_shared<PlayState>(self);
  statesDict[GALLERY_STATE] = std::make_shared<GalleryState>(self);
  statesDict[LEVEL_SELECT_STATE] = std::make_shared<LevelSelectState>(self);
}

// The registry draws nothing itself; it sits in the ui layer so that clearing the screens never
// takes it away.
void MossmendGame::buildInterface() {
  const auto ui = GenericUI::getInstance();
  displayer->addChildToLayer(ui, Displayer::UI_LAYER);
  ui->exitClicked.add(rt::self(this), &MossmendGame::onExitClicked);
}

void MossmendGame::buildLevels() {
  levelCreator = std::make_unique<LevelCreator>();
  levelManager = LevelManager::getInstance();
  levelManager->levelCompleted.add(rt::self(this), &MossmendGame::onLevelComplete);
  levelManager->setLevels(levelCreator->getLevels());
}

// Both live in map units; the map screen lays them on the map, the shadow under the buttons.
void MossmendGame::buildHelicopter() {
  helicopter = rt::make<MovingHelicopter>();
  helicopter->setPosition(HELICOPTER_START_X, HELICOPTER_START_Y);
  helicopterShadow = AssetFactory::getAsset("map.helicopter_shadow_view");
  helicopterShadow->setPosition(HELICOPTER_START_X, HELICOPTER_START_Y);
}

void MossmendGame::resize() {
  displayer->resize();
}

void MossmendGame::update(double dt) {
  fsm.update(dt);
  levelManager->update(dt);
}

void MossmendGame::changeState(const std::string& id) {
  // at throws std::out_of_range for an id that buildScreens did not enter, where stateById answers
  // null instead.
  fsm.changeState(statesDict.at(id));
}

std::shared_ptr<rt::State> MossmendGame::stateById(const std::string& id) const {
  const auto it = statesDict.find(id);
  return it == statesDict.end() ? nullptr : it->second;
}

bool MossmendGame::isCurrent(const char* id) const {
  // Without the first test an empty machine would match an unknown id, since both sides would be
  // null.
  return fsm.current() && fsm.current() == stateById(id);
}

void MossmendGame::setLevel(const std::string& id) {
  levelManager->setLevel(id);
}

void MossmendGame::resetLevelSelector() {
  levelSelector->reset();
}

void MossmendGame::startLevel() {
  levelManager->startLevel();
}

void MossmendGame::exitLevel() {
  levelManager->exitCurrentLevel();
}

// On the cover the button does nothing; from a level it takes two clicks to get there, by way of
// the map.
void MossmendGame::onExitClicked() {
  if (isCurrent(GALLERY_STATE) || isCurrent(LEVEL_SELECT_STATE))
    changeState(START_STATE);
  else if (isCurrent(PLAY_STATE))
    changeState(LEVEL_SELECT_STATE);
}

void MossmendGame::deactivate() {
  if (levelManager) levelManager->deactivate();
}

void MossmendGame::activate() {
  if (levelManager) levelManager->activate();
}

void MossmendGame::onGalleryVisited() {
  galleryTutEnabled = false;
}

// The completion flags are the map's to mark and save, since the map shows them.
void MossmendGame::onLevelComplete(std::string id, bool completed, std::string type) {
  if (completed) levelSelector->updateButtonsState(id);
  if (type == LevelsEnum::LEVEL_TYPE_CARE) justCompletedCareLevel = true;
  // Comes last, so the completion mark and the care flag are in place before the map state is
  // entered.
  changeState(LEVEL_SELECT_STATE);
}
