/*
 * Moves a wide map sideways, either by the player's drag or by a timed pan. A press sets down_,
 * update turns the pointer's movement into step_ and the content's x, and a release leaves step_
 * to fade. Pans clear scrollable, so update leaves the content alone until onPanEnded sets it
 * again. setLimit supplies the left bound that both ways of moving use.
 */
#include "components/ScrollableLevelSelect.h"

#include <algorithm>
#include <cmath>

#include "data/AppData.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/Self.h"

ScrollableLevelSelect::ScrollableLevelSelect(rt::CreateKey, std::shared_ptr<rt::Container> content)
    : content_(std::move(content)) {
  addChild(content_);
}

std::shared_ptr<ScrollableLevelSelect> ScrollableLevelSelect::create(
    std::shared_ptr<rt::Container> content, bool, bool) {
  return rt::create<ScrollableLevelSelect>(std::move(content));
}

void ScrollableLevelSelect::setLimit(double w) {
  // With a visible width of 1000 and w = 3000, minX is -2000: at that x the map's right end meets
  // the screen's right edge.
  minX_ = AppData::NEW_WIDTH - w;
}

void ScrollableLevelSelect::init() {
  listenForPress();
}

void ScrollableLevelSelect::listenForPress() {
  content_->pointer().mouseDown.add(rt::self(this), &ScrollableLevelSelect::onPress);
}

void ScrollableLevelSelect::onPress(rt::PointerEvent& e) {
  // Unhooked until onRelease hooks it again, so a second press during a drag cannot add another
  // release listener.
  content_->pointer().mouseDown.remove(this, &ScrollableLevelSelect::onPress);
  down_ = true;
  // Touches jump: without this the first frame would count the way from the last release.
  previous_ = pointerX();
  // The stage hears every release, so a finger lifted over a button or off the map still ends
  // the drag instead of leaving the map glued to the pointer.
  if (auto* stage = e.currentTarget != nullptr ? e.currentTarget->stage() : nullptr)
    stage->stageMouseUp().addOnce(rt::self(this), &ScrollableLevelSelect::onRelease);
}

void ScrollableLevelSelect::onRelease(rt::PointerEvent&) {
  down_ = false;
  listenForPress();
}

double ScrollableLevelSelect::pointerX() const {
  // Off the stage the last reading is repeated, which makes the step 0 instead of a jump.
  if (!isOnStage()) return previous_;
  // Converted twice on purpose: the map's drag speed is tuned to this.
  const rt::Point once{mouseX(), mouseY()};
  return globalToLocal(once).x;
}

void ScrollableLevelSelect::update(double) {
  if (!scrollable) return;
  const double current = pointerX();
  // A pointer going from 300 to 310 gives a step of -10, so x grows by 15. After the release the
  // last step is used once more in full, then shrinks to -8.6, which moves the content by 12.9 on
  // the next frame.
  if (down_) step_ = previous_ - current;
  double x = content_->x();
  if (step_ != 0) x -= DRAG_FACTOR * step_;
  previous_ = current;
  if (!down_) {
    step_ *= FRICTION;
    if (std::abs(step_) < MIN_STEP) step_ = 0;
  }
  if (x > 0) x = 0;
  if (x < minX_) x = minX_;
  content_->setX(x);
}

double ScrollableLevelSelect::panTime(double distance, double fullTime) const {
  // A map exactly as wide as the screen has no way to go, and dividing by its minX would fail.
  if (minX_ == 0) return 0;
  return fullTime * distance / std::abs(minX_);
}

void ScrollableLevelSelect::doShowcase(const std::shared_ptr<rt::DisplayObject>& target) {
  scrollable = false;
  setInput(false);
  content_->setX(minX_);
  double p = 0;
  double duration = SHOWCASE_TIME;
  // A target within the first screen width, or none, keeps the full pan to x = 0. Otherwise, with
  // width 1000, minX -2000 and a target at 1500, p is 500 - 1500 = -1000 and the pan takes 6 *
  // 1000 / 2000 = 3 seconds.
  if (target && target->x() >= AppData::NEW_WIDTH) {
    p = std::max(AppData::NEW_WIDTH / 2 - target->x(), minX_);
    duration = panTime(p - minX_, SHOWCASE_TIME);
  }
  pan(p, duration, SHOWCASE_DELAY);
}

void ScrollableLevelSelect::scrollTo(const std::shared_ptr<rt::DisplayObject>& button) {
  scrollable = false;
  setInput(false);
  // Buttons near either end cannot be centred without showing past the map: with width 1000, a
  // button at 200 asks for 300 and gets 0.
  const double p = std::min(std::max(AppData::NEW_WIDTH / 2 - button->x(), minX_), 0.0);
  pan(p, panTime(std::abs(content_->x() - p), SCROLL_TIME), SCROLL_DELAY);
}

void ScrollableLevelSelect::pan(double target, double duration, double delay) {
  rt::tween::to(content_, duration, {{"x", target}, {"y", 0}},
                {.delay = delay,
                 .ease = rt::ease::sineInOut,
                 .onComplete = {rt::self(this), &ScrollableLevelSelect::onPanEnded}});
  rt::anim::delayedCall(duration + delay,
                        {rt::self(this), &ScrollableLevelSelect::dispatchScrolled});
}

void ScrollableLevelSelect::onPanEnded() {
  scrollable = true;
  setInput(true);
}

void ScrollableLevelSelect::dispatchScrolled() {
  scrolled.dispatch();
}

void ScrollableLevelSelect::stopShowCase() {
  // The tween and the scrolled report are scheduled separately by pan, so each has to be
  // cancelled.
  rt::tween::killTweensOf(content_);
  rt::anim::killDelayedCallsTo(this, &ScrollableLevelSelect::dispatchScrolled);
}

void ScrollableLevelSelect::setInput(bool on) {
  setMouseEnabled(on);
  setMouseChildren(on);
}

void ScrollableLevelSelect::enableButtons() {
  // Touches only the content's children, while setInput works on the scroller itself, so the end
  // of a pan does not undo disableButtons.
  content_->setMouseChildren(true);
}

void ScrollableLevelSelect::disableButtons() {
  content_->setMouseChildren(false);
}

void ScrollableLevelSelect::addHelicopter(const std::shared_ptr<rt::DisplayObject>& helicopter) {
  content_->addChild(helicopter);
}
