#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/tutorial/Tutorial.h"
#include "levels/levelselect/LevelSelectButton.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The wide map with the eleven levels and the coming-soon button, which decides what the player
// may enter: a level is reachable once the one before it is complete. Promises:
// - made through create; it loads the saved completion flags, then unlocks in sequence;
// - updateButtonsState stores all twelve flags in index order and saves once, whatever the id;
// - levelSelectedSignal (level id, x, y, type) for a reachable level, tutorialNeededSignal
//   (x, y) for one not reachable yet; never for the coming-soon button;
// - positions are map units, the picture starting at x = 0;
// - its hint hand lives on the map, so it stays across visits until hideTutorial.
class LevelSelectMap : public rt::Container, public rt::TwoStep {
 public:
  struct ButtonRow {
    const char* levelID;
    const char* artKey;
    double x, y;
    const char* type;
  };
  static const std::vector<ButtonRow>& buttonTable();

  explicit LevelSelectMap(rt::CreateKey);
  static std::shared_ptr<LevelSelectMap> create();

  const char* className() const override { return "LevelSelectMap"; }

  void loadData();
  void updateButtons();
  void updateButtonsState(const std::string& id);
  std::shared_ptr<LevelSelectButton> getCurrentLevelButton() const;
  std::shared_ptr<LevelSelectButton> getNextLevelButton() const;
  // x: the left, y: the right edge of what the screen shows, in map units.
  rt::Point getXLimits() const;
  double getWidth() const;
  void addChildUnderMenus(const std::shared_ptr<rt::DisplayObject>& clip);
  void reset();
  // The hand points at the current level button, unless it already shows.
  void showTutorial();
  void hideTutorial();

  const std::vector<std::shared_ptr<LevelSelectButton>>& buttons() const { return buttons_; }

  rt::Signal<std::string, double, double, std::string> levelSelectedSignal;
  rt::Signal<double, double> tutorialNeededSignal;

 private:
  void init() override;
  void onLevelPressed(std::string id, double x, double y, std::string type);
  void onUnplayed(double x, double y);

  std::shared_ptr<rt::Container> pictureLayer_;
  std::shared_ptr<rt::Container> underMenusLayer_;
  std::vector<std::shared_ptr<LevelSelectButton>> buttons_;
  std::shared_ptr<Tutorial> tutorial_;
};
