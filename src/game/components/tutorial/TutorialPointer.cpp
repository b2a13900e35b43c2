#include "components/tutorial/TutorialPointer.h"

#include <string>
#include <string_view>

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"

namespace {

// A step relative to where the property is when its tween starts.
rt::tween::Value by(double step) {
  const std::string text = (step < 0 ? "-=" : "+=") + std::to_string(step < 0 ? -step : step);
  return rt::tween::Value(std::string_view(text));
}

}  // namespace

std::shared_ptr<TutorialPointer> TutorialPointer::create(std::shared_ptr<rt::Clip> art) {
  return std::make_shared<TutorialPointer>(std::move(art));
}

TutorialPointer::TutorialPointer(std::shared_ptr<rt::Clip> art)
    : view(std::move(art)), arrow(view->getChildByName("arrow")) {
  addChild(view);
  arrow->setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
  // A hint must never take the press meant for what it points at.
  setPointerThrough(true);
}

std::shared_ptr<TutorialPointer> TutorialPointer::self() {
  return std::static_pointer_cast<TutorialPointer>(shared_from_this());
}

void TutorialPointer::show() {
  rt::tween::to(self(), 0.4, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
}

void TutorialPointer::hide(double time) {
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::doPointingAnimation);
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::swipeLoop);
  rt::anim::killDelayedCallsTo(this, &TutorialPointer::verticalLoop);
  rt::tween::killTweensOf(weak_from_this());
  rt::tween::killTweensOf(view);
  // The arrow's fade-in of a swipe stopped early would otherwise show it on the next hint.
  rt::tween::killTweensOf(arrow);
  rt::tween::to(self(), time, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
  if (arrow->alpha() > 0)
    rt::tween::to(arrow, time, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
}

void TutorialPointer::doPointingAnimation() {
  const double step = dx * scaleX();
  rt::tween::to(self(), 0.6, {{"x", by(step)}}, {.ease = rt::ease::sineInOut});
  rt::tween::to(self(), 0.6, {{"x", by(-step)}}, {.delay = 0.6, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1.2, {self(), &TutorialPointer::doPointingAnimation});
}

void TutorialPointer::moveTo(rt::Point endPoint) {
  setScaleX(1);
  rt::tween::to(self(), 1, {{"x", endPoint.x}, {"y", endPoint.y}}, {.ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1, {self(), &TutorialPointer::doPointingAnimation});
}

void TutorialPointer::moveToAndSwipe(rt::Point endPoint) {
  arrow->setVisible(true);
  arrow->setAlpha(0);
  arrow->setRotation(-15);
  rt::tween::to(self(), 1, {{"x", endPoint.x}, {"y", endPoint.y}, {"rotation", 90}},
                {.ease = rt::ease::sineInOut});
  rt::tween::to(arrow, 1, {{"alpha", 1}}, {.delay = 1, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(1, {self(), &TutorialPointer::swipeLoop});
}

void TutorialPointer::swipeLoop() {
  rt::tween::to(arrow, 0.6, {{"rotation", 15}}, {.ease = rt::ease::sineInOut});
  rt::tween::to(arrow, 0.3, {{"rotation", -15}}, {.delay = 0.6, .ease = rt::ease::sineInOut});
  rt::anim::delayedCall(0.9, {self(), &TutorialPointer::swipeLoop});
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
  rt::anim::delayedCall(1.2, {self(), &TutorialPointer::verticalLoop});
}

void TutorialPointer::hideArrow() {
  arrow->setAlpha(0);
}
