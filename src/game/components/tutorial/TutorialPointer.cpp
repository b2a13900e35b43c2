#include "components/tutorial/TutorialPointer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {

// A step relative to where the property is when its tween starts.
rt::tween::Value by(double step) {
  const std::string text = (step < 0 ? "-=" : "+=") + std::to_string(step < 0 ? -step : step);
  return rt::tween::Value(std::string_view(text));
}

// The phases of a gesture, in seconds.
constexpr double HOVER = 0.6;
constexpr double GO_DOWN = 0.2;
constexpr double COME_UP = 0.2;
constexpr double STAY_UP = 0.5;
constexpr double FADE = 0.3;
constexpr double AGAIN = 0.8;
constexpr double MIN_STEP = 0.12;
// Strokes faster than this are swipes.
constexpr double SWIPE_SPEED = 600;
// The hand lifted off the glass looks a little bigger than the hand pressing it.
constexpr double LIFTED = 1.15;
// Turned so the finger points up and to the left, the hand hanging below it.
constexpr double GESTURE_ROTATION = 55;

double stepSeconds(rt::Point from, const TutorialPointer::Step& step) {
  return std::max(MIN_STEP, std::hypot(step.to.x - from.x, step.to.y - from.y) / step.speed);
}

}  // namespace

std::shared_ptr<TutorialPointer> TutorialPointer::create(std::shared_ptr<rt::Clip> art) {
  return std::make_shared<TutorialPointer>(std::move(art));
}

TutorialPointer::TutorialPointer(std::shared_ptr<rt::Clip> art)
    : view(std::move(art)),
      arrow(view->getChildByName("arrow")),
      press(view->getChildByName("press")) {
  addChild(view);
  arrow->setVisible(false);
  press->setVisible(false);
  press->setAlpha(0);
  setMouseEnabled(false);
  setMouseChildren(false);
  // A hint must never take the press meant for what it points at.
  setPointerThrough(true);
}

void TutorialPointer::show() {
  rt::tween::to(rt::self(this), 0.4, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
}

void TutorialPointer::hide(double time) {
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::doPointingAnimation);
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::swipeLoop);
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::verticalLoop);
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::gestureLoop);
  rt::tween::killTweensOf(weak_from_this());
  rt::tween::killTweensOf(press);
  press->setVisible(false);
  press->setAlpha(0);
  rt::tween::killTweensOf(view);
  // The arrow's fade-in of a swipe stopped early would otherwise show it on the next hint.
  rt::tween::killTweensOf(arrow);
  rt::tween::to(rt::self(this), time, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
  if (arrow->alpha() > 0)
    rt::tween::to(arrow, time, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
}

void TutorialPointer::doPointingAnimation() {
  const double step = dx * scaleX();
  rt::tween::to(rt::self(this), 0.6, {{"x", by(step)}}, {.ease = rt::ease::sineInOut});
  rt::tween::to(rt::self(this), 0.6, {{"x", by(-step)}},
                {.delay = 0.6, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1.2, {rt::self(this), &TutorialPointer::doPointingAnimation});
}

void TutorialPointer::moveTo(rt::Point endPoint) {
  setScaleX(1);
  rt::tween::to(rt::self(this), 1, {{"x", endPoint.x}, {"y", endPoint.y}},
                {.ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1, {rt::self(this), &TutorialPointer::doPointingAnimation});
}

void TutorialPointer::moveToAndSwipe(rt::Point endPoint) {
  arrow->setVisible(true);
  arrow->setAlpha(0);
  arrow->setRotation(-15);
  rt::tween::to(rt::self(this), 1, {{"x", endPoint.x}, {"y", endPoint.y}, {"rotation", 90}},
                {.ease = rt::ease::sineInOut});
  rt::tween::to(arrow, 1, {{"alpha", 1}}, {.delay = 1, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1, {rt::self(this), &TutorialPointer::swipeLoop});
}

void TutorialPointer::swipeLoop() {
  rt::tween::to(arrow, 0.6, {{"rotation", 15}}, {.ease = rt::ease::sineInOut});
  rt::tween::to(arrow, 0.3, {{"rotation", -15}}, {.delay = 0.6, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(0.9, {rt::self(this), &TutorialPointer::swipeLoop});
}

void TutorialPointer::pointUpwards() {
  setRotation(90);
  verticalLoop();
}

void TutorialPointer::verticalLoop() {
  const double step = dx * view->scaleX();
  rt::tween::to(view, 0.6, {{"x", by(step)}}, {.ease = rt::ease::sineInOut});
  // To a place inside the hand, not back by the step: later cycles bob between −20 and 0.
  rt::tween::to(view, 0.6, {{"x", -step}}, {.delay = 0.6, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1.2, {rt::self(this), &TutorialPointer::verticalLoop});
}

void TutorialPointer::hideArrow() {
  arrow->setAlpha(0);
}

double TutorialPointer::gestureSeconds(const Gesture& gesture) {
  double t = HOVER + GO_DOWN;
  rt::Point at = gesture.down;
  for (const auto& step : gesture.path) {
    t += stepSeconds(at, step);
    at = step.to;
  }
  return t + gesture.hold + COME_UP + STAY_UP + FADE;
}

void TutorialPointer::playGesture(const Gesture& gesture) {
  hideArrow();
  gestureLoop(gesture);
}

// One showing: the lifted hand fades in over the spot, goes down (the ring shows), moves, stays,
// comes up (the ring goes) and fades out; then the same again.
void TutorialPointer::gestureLoop(Gesture gesture) {
  const auto hand = rt::self(this);
  rt::tween::killTweensOf(weak_from_this());
  rt::tween::killTweensOf(press);
  setRotation(GESTURE_ROTATION);
  setScale(LIFTED);
  setPosition(gesture.down.x, gesture.down.y);
  setAlpha(0);
  setVisible(true);
  press->setAlpha(0);
  press->setVisible(false);
  press->setScale(0.6);
  rt::tween::to(hand, FADE, {{"alpha", 1}}, {.ease = rt::ease::sineOut});
  double t = HOVER;
  rt::tween::to(hand, GO_DOWN, {{"scale", 1}}, {.delay = t, .ease = rt::ease::sineIn});
  rt::tween::to(press, GO_DOWN, {{"autoAlpha", 1}, {"scale", 1}},
                {.delay = t, .ease = rt::ease::sineOut});
  t += GO_DOWN;
  rt::Point at = gesture.down;
  for (const auto& step : gesture.path) {
    const double seconds = stepSeconds(at, step);
    // A quick stroke keeps its speed all the way; a slow move eases in and out.
    const auto ease = step.speed > SWIPE_SPEED ? rt::ease::linear : rt::ease::sineInOut;
    rt::tween::to(hand, seconds, {{"x", step.to.x}, {"y", step.to.y}}, {.delay = t, .ease = ease});
    t += seconds;
    at = step.to;
  }
  t += gesture.hold;
  rt::tween::to(hand, COME_UP, {{"scale", LIFTED}}, {.delay = t, .ease = rt::ease::sineOut});
  rt::tween::to(press, COME_UP, {{"autoAlpha", 0}}, {.delay = t, .ease = rt::ease::sineIn});
  t += COME_UP + STAY_UP;
  rt::tween::to(hand, FADE, {{"alpha", 0}}, {.delay = t, .ease = rt::ease::sineIn});
  t += FADE + AGAIN;
  rt::anim::delayedCall(t, {hand, &TutorialPointer::gestureLoop, std::move(gesture)});
}
