#pragma once

#include <memory>
#include <string>

#include "mobile/ui/buttons/GenericButton.h"

// A level on the map: the base press feedback, then either levelPressed (a reachable level) or
// unplayed (one not reachable yet). Promises:
// - made through rt::create<LevelSelectButton>(picture, level id); not reachable and
//   not complete at first;
// - the picture's finished child shows exactly when the level is complete, unfinished otherwise;
//   its lock shows only on the coming-soon button;
// - not reachable: the whole button at 0.7, the wings hidden; made reachable: the wings pop in
//   and the button grows to 1 after 0.5 s, when the picture has wings;
// - the coming-soon button ignores presses, which then reach the map and may drag it;
// - x and y in both signals are the button's position on the map.
class LevelSelectButton : public GenericButton {
 public:
  static constexpr double UNPLAYABLE_SCALE = 0.7;

  LevelSelectButton(rt::CreateKey key, std::shared_ptr<rt::Clip> picture, std::string levelID);

  const char* className() const override { return "LevelSelectButton"; }

  const std::string& levelID() const { return levelID_; }
  bool levelComplete() const { return levelComplete_; }
  void setLevelComplete(bool value);
  bool unplayable() const { return unplayable_; }
  void setUnplayable(bool value);
  bool comingSoon() const;

  void doHighlight();
  void reset();

  std::string type;
  // (level id, x, y, type tag), right after the base's pressed, which fires for a reachable
  // level only.
  rt::Signal<std::string, double, double, std::string> levelPressed;
  // (x, y)
  rt::Signal<double, double> unplayed;

 protected:
  void init() override;
  void onMouseDown(rt::PointerEvent& e) override;
  void onMouseUp(rt::PointerEvent& e) override;
  void dispatchPressed() override;

 private:
  std::shared_ptr<rt::DisplayObject> picturePart(const char* name) const;
  std::shared_ptr<rt::DisplayObject> wings() const;
  void showCompleteLook();

  std::string levelID_;
  bool levelComplete_ = false;
  bool unplayable_ = true;
};
