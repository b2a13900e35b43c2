#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/fsm/State.h"
#include "runtime/lifetime/Visit.h"

class LevelSelectButton;
class LevelSelectMap;
class MossmendGame;
class MovingHelicopter;
class ScrollableLevelSelect;
class Tutorial;

// The map screen. Promises:
// - the run's first visit, and the first after one left during a pan, pans over the whole map;
//   later visits pan to the next level, the first after a care level also showing the saved-pet
//   panel; a newly reachable level grows in only once that pan has ended;
// - back leads to the cover, the gallery button to the gallery, the cover music carries on;
// - a reachable level flies the helicopter there; once it has landed the play screen starts that
//   level; from the choice on, back, gallery and the level buttons do nothing;
// - an unreachable level pans to the current one, where the map's hand points unless the gallery
//   hint shows;
// - leaving gives input back to the ui layer and the map, grounds the helicopter and marks that
//   the gallery was entered from here; no listener of the visit stays on the map, the helicopter
//   or the buttons, and no pan, highlight or drop of the saved-pet panel it started goes on.
class LevelSelectState : public rt::State {
 public:
  static constexpr const char* SAVED_PANEL_KEY = "panel.saved_panel_view";
  // Where the back and gallery buttons sit, in design units.
  static constexpr double BOTTOM_ROW_Y = 698;
  static constexpr double BACK_X = 70;
  static constexpr double EDGE_MARGIN = 10;
  static constexpr double GALLERY_SCALE = 1.6;
  static constexpr double NEXT_SCROLL_DELAY = 0.25;
  static constexpr double HIGHLIGHT_DELAY = 2;
  // A helicopter left off to one side starts its flight this far outside the visible part.
  static constexpr double HELICOPTER_ENTRY = 130;

  explicit LevelSelectState(std::weak_ptr<MossmendGame> game) : game_(std::move(game)) {}

  void enter() override;
  void exit() override;
  void update(double dt) override;

  // The end of a pan.
  void updateLevelSelect();
  void showGalleryTutorial();
  // A tap on a level button not reachable yet, at (x, y) on the map.
  void showTutorial(double x, double y);
  void showSavedPanel();
  // The back button and the gallery button; both do nothing once a level has been chosen.
  void changeState();
  void gotoGallery();
  // A reachable level chosen on the map, at (x, y) in map units, of the map type tag given.
  void selectLevel(std::string levelID, double x, double y, std::string type);
  // The helicopter has landed at the chosen level.
  void changeStateToPlay();

  const std::shared_ptr<ScrollableLevelSelect>& scroller() const { return levelSelect; }
  bool isHelicopterMoving() const { return helicopterMoving; }
  // What the current visit has tied to it; expired once it is left.
  std::weak_ptr<const void> visitTies() const { return visit_.weak(); }

 private:
  void placeButtons();
  void chooseScroll(MossmendGame& game);
  void pointToGallery();
  void shadowFollowsHelicopter();

  std::weak_ptr<MossmendGame> game_;
  rt::Visit<LevelSelectState> visit_;
  std::shared_ptr<LevelSelectMap> map;
  std::shared_ptr<ScrollableLevelSelect> levelSelect;
  std::shared_ptr<MovingHelicopter> helicopter;
  std::shared_ptr<rt::Clip> shadow;
  std::shared_ptr<rt::Clip> savedPanel;
  std::shared_ptr<LevelSelectButton> currentBtn;
  std::shared_ptr<Tutorial> tutorial;
  bool scrollShowcaseDone = false;
  bool helicopterMoving = false;
  bool showingGalleryTutorial = false;
};
