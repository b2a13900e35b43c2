#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The yellow hint hand. It takes no input. Promises:
// - made through create(), which it needs to schedule its own loops;
// - the pointing, swipe and vertical loops repeat until hide, which also stops every tween of
//   the hand, its picture and its arrow, so nothing of a stopped hint shows up later;
// - steps of the pointing loop are relative to where the hand is when each starts.
class TutorialPointer : public rt::Container {
 public:
  static constexpr double dx = 20;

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

  const std::shared_ptr<rt::Clip>& getView() const { return view; }

 private:
  std::shared_ptr<TutorialPointer> self();
  void swipeLoop();
  void verticalLoop();

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> arrow;
};
