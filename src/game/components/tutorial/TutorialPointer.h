#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The yellow hint hand. It takes no input. Promises:
// - made through create(), which it needs to schedule its own loops;
// - the pointing, swipe and vertical loops repeat until hide, which also stops every tween of
//   the hand, its picture and its arrow, so nothing of a stopped hint shows up later;
// - steps of the pointing loop are relative to where the hand is when each starts;
// - a gesture shows the finger going down (its "press" ring shows under the fingertip), moving
//   while down and coming up again (the ring goes), in the parent's units, and repeats until hide.
class TutorialPointer : public rt::Container {
 public:
  static constexpr double dx = 20;
  // How fast the finger of a gesture moves, in its parent's units a second: slow enough for a
  // small child to follow.
  static constexpr double GESTURE_SPEED = 300;

  // One move of the finger while it is down, to a point at a speed.
  struct Step {
    rt::Point to;
    double speed = GESTURE_SPEED;
  };
  // A finger going down at `down`, moving through `path` while down, staying down `hold`
  // seconds at the end, then coming up.
  struct Gesture {
    rt::Point down;
    std::vector<Step> path;
    double hold = 0;
  };

  static std::shared_ptr<TutorialPointer> create(std::shared_ptr<rt::Clip> art);
  explicit TutorialPointer(std::shared_ptr<rt::Clip> art);

  const char* className() const override { return "TutorialPointer"; }

  void show();
  void hide(double time = 0.2);
  void doPointingAnimation();
  void moveTo(rt::Point endPoint);
  void moveToAndSwipe(rt::Point endPoint);
  void pointUpwards();
  void hideArrow();
  void playGesture(const Gesture& gesture);
  // The seconds one showing of the gesture takes, from the fade-in to the end of the fade-out.
  static double gestureSeconds(const Gesture& gesture);

  const std::shared_ptr<rt::Clip>& getView() const { return view; }

 private:
  void swipeLoop();
  void verticalLoop();
  void gestureLoop(Gesture gesture);

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> arrow;
  std::shared_ptr<rt::DisplayObject> press;
};
