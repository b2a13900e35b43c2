#pragma once

#include <memory>

#include "components/tutorial/TutorialPointer.h"
#include "runtime/signal/Signal.h"

class ITool;

// The hint hand's controller, one per owner. Promises:
// - made through create(); the hand starts hidden and on no layer;
// - every point call sets isShowing and moves the hand into its layer or container (the last
//   call decides); stopTutorial and hideTutorial clear it and hide the hand;
// - while no hint shows, update counts the idle time down and sends tutorialNeeded once it
//   drops below 0, then starts again at 3 s;
// - a tool's point is read once, when its hint starts.
class Tutorial : public std::enable_shared_from_this<Tutorial> {
 public:
  static constexpr double COUNTDOWN = 3;

  static std::shared_ptr<Tutorial> create();
  Tutorial();

  void pointToShelf(double x, double y);
  void pointFromToolToPoint(ITool& tool, rt::Point endPoint);
  void pointAndSwipeFromToolToPoint(ITool& tool, rt::Point endPoint);
  void pointAndSwipeFromPointToPointOnParent(rt::Point startPoint, rt::Point endPoint,
                                             const std::shared_ptr<rt::Container>& parent);
  void pointToPosOnParent(double x, double y, const std::shared_ptr<rt::Container>& parent);
  void pointToPosOnParent2(double x, double y, const std::shared_ptr<rt::Container>& parent);
  void pointTo(rt::Point point);
  // Glides from the object to the end point and fades; repeats every 2 s until stopped.
  void pointFromDisplayObjectToPoint(std::shared_ptr<rt::DisplayObject> object, rt::Point endPoint);
  // Shows the finger's gesture on the tutorial layer, in its units, again and again until
  // stopped.
  void showGesture(const TutorialPointer::Gesture& gesture);
  // The same inside the container, in its units, so the hand moves with it.
  void showGestureIn(const TutorialPointer::Gesture& gesture,
                     const std::shared_ptr<rt::Container>& parent);

  void stopTutorial();
  void hideTutorial();
  void resetCountdown();
  void update(double dt);

  const std::shared_ptr<TutorialPointer>& getPointer() const { return pointer; }
  double getCountdown() const { return countdown; }

  bool isShowing = false;
  rt::Signal<> tutorialNeeded;

 private:
  void moveInto(const std::shared_ptr<rt::Container>& parent);
  void moveIntoLayer(const char* layer);
  void stop(double fadeTime);

  std::shared_ptr<TutorialPointer> pointer;
  double countdown = COUNTDOWN;
};
