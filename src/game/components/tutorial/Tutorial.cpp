/*
 * Drives a single hint hand that all hints share. A point call marks a hint as showing, moves the
 * hand into a layer or container, places it and starts its animation; stopping hides it again. In
 * between, update measures idle time and signals that a hint is due. Because the hand is reused,
 * rotation, mirroring and tweens of one hint carry over until a later call changes them.
 */
#include "components/tutorial/Tutorial.h"

#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "tools/ITool.h"

// The object must be owned by a shared_ptr, because the repeating hint calls shared_from_this,
// which throws without an owner.
std::shared_ptr<Tutorial> Tutorial::create() {
  return std::make_shared<Tutorial>();
}

Tutorial::Tutorial()
    : pointer(TutorialPointer::create(AssetFactory::getAsset("pointer.yellow_hand_pointer_view"))) {
  pointer->hide();
}

void Tutorial::moveInto(const std::shared_ptr<rt::Container>& parent) {
  parent->addChild(pointer);
}

void Tutorial::moveIntoLayer(const char* layer) {
  Displayer::getInstance()->addChildToLayer(pointer, layer);
}

void Tutorial::pointToShelf(double x, double y) {
  isShowing = true;
  moveIntoLayer(Displayer::TUTORIAL_LAYER);
  pointer->setRotation(0);
  // The hand stands 80 toward the middle and 60 above the target: a shelf at (100, 300) in the
  // left half puts it at (180, 240).
  if (x < AppData::NEW_WIDTH / 2) {
    pointer->setPosition(x + 80, y - 60);
    pointer->setScale(1);
  } else {
    // Mirrored, so it points from the other side.
    pointer->setPosition(x - 80, y - 60);
    pointer->setScaleX(-1);
    pointer->setScaleY(1);
  }
  pointer->show();
  pointer->doPointingAnimation();
}

void Tutorial::pointFromToolToPoint(ITool& tool, rt::Point endPoint) {
  isShowing = true;
  moveIntoLayer(Displayer::TUTORIAL_LAYER);
  // A tween still running from an earlier hint would go on moving the hand after it is placed
  // below.
  rt::tween::killTweensOf(pointer);
  pointer->show();
  const rt::Point start = tool.getPoint();
  pointer->setPosition(start.x, start.y);
  pointer->moveTo(endPoint);
}

void Tutorial::pointAndSwipeFromToolToPoint(ITool& tool, rt::Point endPoint) {
  isShowing = true;
  moveIntoLayer(Displayer::TUTORIAL_LAYER);
  rt::tween::killTweensOf(pointer);
  // Undoes the mirroring that pointToShelf or pointToPosOnParent2 may have left.
  pointer->setScale(1);
  pointer->show();
  const rt::Point start = tool.getPoint();
  pointer->setPosition(start.x, start.y);
  pointer->moveToAndSwipe(endPoint);
}

// Both points are in the parent's units, since the hand becomes its child.
void Tutorial::pointAndSwipeFromPointToPointOnParent(rt::Point startPoint, rt::Point endPoint,
                                                     const std::shared_ptr<rt::Container>& parent) {
  isShowing = true;
  moveInto(parent);
  pointer->setScale(1);
  rt::tween::killTweensOf(pointer);
  pointer->show();
  pointer->setPosition(startPoint.x, startPoint.y);
  pointer->moveToAndSwipe(endPoint);
}

void Tutorial::pointToPosOnParent(double x, double y,
                                  const std::shared_ptr<rt::Container>& parent) {
  isShowing = true;
  moveInto(parent);
  pointer->setRotation(0);
  pointer->setScale(1);
  pointer->setPosition(x, y);
  pointer->show();
  pointer->doPointingAnimation();
}

void Tutorial::pointToPosOnParent2(double x, double y,
                                   const std::shared_ptr<rt::Container>& parent) {
  isShowing = true;
  moveInto(parent);
  pointer->hideArrow();
  pointer->setRotation(0);
  // Mirrors the hand as pointToShelf does for the right half, but here whatever x is.
  pointer->setScaleX(-1);
  pointer->setScaleY(1);
  pointer->setPosition(x, y);
  pointer->show();
  pointer->doPointingAnimation();
}

void Tutorial::pointTo(rt::Point point) {
  isShowing = true;
  // The background layer refits to its content on every add; keep the old place out of it.
  pointer->setPosition(200, 200);
  moveIntoLayer(Displayer::BACKGROUND_LAYER);
  pointer->show();
  // The real position has to wait until after the add, when the layer has already refitted.
  pointer->setPosition(point.x, point.y);
  pointer->pointUpwards();
}

void Tutorial::pointFromDisplayObjectToPoint(std::shared_ptr<rt::DisplayObject> object,
                                             rt::Point endPoint) {
  isShowing = true;
  pointer->setPosition(200, 200);
  moveIntoLayer(Displayer::BACKGROUND_LAYER);
  rt::tween::killTweensOf(pointer);
  pointer->show();
  // Read anew on each pass, so a glide starts from where the object is by then.
  pointer->setPosition(object->x(), object->y());
  rt::tween::to(pointer, 1, {{"x", endPoint.x}, {"y", endPoint.y}}, {.ease = rt::ease::sineInOut});
  rt::tween::to(pointer, 0.4, {{"autoAlpha", 0}}, {.delay = 1, .ease = rt::ease::sineInOut});
  // One pass glides for 1 s, fades until 1.4 s and stays hidden until 2 s, when this call runs the
  // whole method again.
  rt::anim::delayedCall(2, {shared_from_this(), &Tutorial::pointFromDisplayObjectToPoint,
                            std::move(object), endPoint});
}

void Tutorial::showGesture(const TutorialPointer::Gesture& gesture) {
  isShowing = true;
  // A repeat still pending would otherwise pull the hand out of the gesture within 2 s.
  rt::anim::killDelayedCallsTo(this, &Tutorial::pointFromDisplayObjectToPoint);
  pointer->hide(0);
  moveIntoLayer(Displayer::TUTORIAL_LAYER);
  pointer->playGesture(gesture);
}

void Tutorial::showGestureIn(const TutorialPointer::Gesture& gesture,
                             const std::shared_ptr<rt::Container>& parent) {
  isShowing = true;
  rt::anim::killDelayedCallsTo(this, &Tutorial::pointFromDisplayObjectToPoint);
  pointer->hide(0);
  moveInto(parent);
  pointer->playGesture(gesture);
}

void Tutorial::stop(double fadeTime) {
  isShowing = false;
  // Without this the pending repeat would set isShowing again and bring the hand back after the
  // stop.
  rt::anim::killDelayedCallsTo(this, &Tutorial::pointFromDisplayObjectToPoint);
  pointer->hide(fadeTime);
}

void Tutorial::stopTutorial() {
  stop(0.2);
}

void Tutorial::hideTutorial() {
  stop(0);
}

void Tutorial::resetCountdown() {
  countdown = COUNTDOWN;
}

void Tutorial::update(double dt) {
  // A showing hint freezes the countdown without refilling it; afterwards it goes on from what was
  // left unless resetCountdown is called.
  if (isShowing) return;
  countdown -= dt;
  // Exactly 0 does not count yet: with steps of 0.5 the sixth update reaches 0 and the seventh
  // sends the signal.
  if (countdown < 0) {
    // Refilled before the dispatch, so a listener that changes the countdown has the last word.
    countdown = COUNTDOWN;
    tutorialNeeded.dispatch();
  }
}
