#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/fsm/StateMachine.h"
#include "runtime/lifetime/TwoStep.h"

class AppData;
class Displayer;
class LevelCreator;
class LevelManager;
class LevelSelectMap;
class MovingHelicopter;

// The root game object: the four screens and their machine, the layer stack, the levels, the map
// with the helicopter and its shadow, for the whole run. Promises:
// - it builds itself when it first reaches the stage and then enters the cover;
// - changeState switches screens by id, exiting the old one while it is still current;
// - the end of a level, successful or not, leads back to the map; a successful one is first
//   marked on the map, which saves it;
// - update, deactivate and activate reach the current screen and the current level, and do
//   nothing before it is built.
class MossmendGame : public rt::Container {
 public:
  static constexpr const char* START_STATE = "com.quillfen.mobile.games.start_state";
  static constexpr const char* LEVEL_SELECT_STATE = "com.quillfen.mobile.games.level_select_state";
  static constexpr const char* GALLERY_STATE = "com.quillfen.mobile.games.gallery_state";
  static constexpr const char* PLAY_STATE = "com.quillfen.mobile.games.play_state";

  // Where the helicopter and its shadow wait, in map units, before the first flight.
  static constexpr double HELICOPTER_START_X = 240;
  static constexpr double HELICOPTER_START_Y = 700;

  explicit MossmendGame(rt::CreateKey);
  ~MossmendGame() override;
  static std::shared_ptr<MossmendGame> create();

  const char* className() const override { return "MossmendGame"; }

  void resize();
  void update(double dt);
  void changeState(const std::string& id);
  void setLevel(const std::string& id);
  void startLevel();
  void exitLevel();
  // Every level button takes input again.
  void resetLevelSelector();
  std::shared_ptr<MovingHelicopter> getHelicopter() const { return helicopter; }
  std::shared_ptr<rt::Clip> getHelicopterShadow() const { return helicopterShadow; }
  // The settings window's exit button.
  void onExitClicked();
  void deactivate();
  void activate();
  void onGalleryVisited();

  // The screen now showing; none before the game is built.
  std::shared_ptr<rt::State> currentState() const { return fsm.current(); }
  std::shared_ptr<rt::State> stateById(const std::string& id) const;

  std::shared_ptr<LevelSelectMap> levelSelector;
  bool galleryTutEnabled = false;
  bool justCompletedCareLevel = false;
  bool leftFromLevelSelect = false;

 private:
  void init();
  void buildScreens();
  void buildInterface();
  void buildLevels();
  void buildHelicopter();
  void onLevelComplete(std::string id, bool completed, std::string type);
  bool isCurrent(const char* id) const;

  rt::StateMachine fsm;
  std::shared_ptr<AppData> config;
  std::shared_ptr<Displayer> displayer;
  std::map<std::string, std::shared_ptr<rt::State>> statesDict;
  std::shared_ptr<LevelManager> levelManager;
  std::unique_ptr<LevelCreator> levelCreator;
  std::shared_ptr<MovingHelicopter> helicopter;
  std::shared_ptr<rt::Clip> helicopterShadow;
};
