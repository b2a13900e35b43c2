/*
 * Turns presses and moves into a scroll offset, which apply shows through the target's scrollRect.
 * During a drag the pointer sets the offset and update only measures speed; after the release
 * update moves the offset, coasting inside the limits and springing back from outside them. The
 * stage's move and release listeners are added at a press and removed at the release.
 */
#include "runtime/scroll/TouchScroller.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

// Per second: how fast a coast slows down, and the stiffness of the critically damped spring
// that brings content back from past an end. Both solved exactly, so any frame time is stable.
constexpr double kCoastDecay = 2.0;
constexpr double kSpring = 15.0;
// Units per second under which a coast stops.
constexpr double kRestSpeed = 5.0;
// Units under which the spring counts as home.
constexpr double kRestDistance = 0.5;
// How much of the drag's speed the newest frame carries.
constexpr double kNewestWeight = 0.8;

}  // namespace

TouchScroller::TouchScroller(CreateKey, std::shared_ptr<DisplayObject> target, Rect viewport,
                             Rect content)
    : target_(std::move(target)), viewport_(viewport), content_(content) {
  offset_ = std::clamp(viewport_.y, minOffset(), maxOffset());
  apply();
}

std::shared_ptr<TouchScroller> TouchScroller::create(std::shared_ptr<DisplayObject> target,
                                                     Rect viewport, Rect content) {
  return rt::create<TouchScroller>(std::move(target), viewport, content);
}

void TouchScroller::init() {
  target_->pointer().mouseDown.add(weak_from_this(), &TouchScroller::onPress);
}

double TouchScroller::minOffset() const {
  return content_.y;
}

double TouchScroller::maxOffset() const {
  // Never below minOffset, so content shorter than the viewport gives an empty range and
  // scrollable() is false.
  return std::max(minOffset(), content_.bottom() - viewport_.height);
}

void TouchScroller::apply() {
  target_->setScrollRect(Rect::of(viewport_.x, offset_, viewport_.width, viewport_.height));
}

void TouchScroller::onPress(PointerEvent& event) {
  if (dragging_ || !scrollable()) return;
  Stage* stage = target_->stage();
  if (stage == nullptr) return;
  dragging_ = true;
  velocity_ = 0;
  pressPoint_ = event.stage;
  // Starting both from the current offset keeps the first speed sample free of movement from
  // before the press.
  offsetAtPress_ = offsetAtLastFrame_ = offset_;
  // Taken once: the scrollRect moves while dragging, and only vectors are converted anyway.
  stageToLocal_ = target_->concatenatedMatrix().inverted();
  stage_ = stage->weak_from_this();
  stage->stageMouseMove().add(shared_from_this(), &TouchScroller::onMove);
  stage->stageMouseUp().add(shared_from_this(), &TouchScroller::onRelease);
}

void TouchScroller::onMove(PointerEvent& event) {
  if (dragging_) follow(event.stage);
}

void TouchScroller::onRelease(PointerEvent& event) {
  if (!dragging_) return;
  follow(event.stage);
  dragging_ = false;
  if (const auto held = stage_.lock()) {
    auto* stage = static_cast<Stage*>(held.get());
    stage->stageMouseMove().remove(this, &TouchScroller::onMove);
    stage->stageMouseUp().remove(this, &TouchScroller::onRelease);
  }
  stage_.reset();
}

void TouchScroller::follow(Point stagePoint) {
  const Point moved =
      stageToLocal_.applyVector({stagePoint.x - pressPoint_.x, stagePoint.y - pressPoint_.y});
  // Measured from the press and not from the last move, so errors do not add up. Moving the
  // pointer down by 30 units lowers the offset by 30, and the content follows the finger.
  const double wanted = offsetAtPress_ - moved.y;
  const double low = minOffset();
  const double high = maxOffset();
  // With low at 0, a wanted offset of -40 shows as -20.
  if (wanted < low)
    offset_ = low - (low - wanted) / 2;
  else if (wanted > high)
    offset_ = high + (wanted - high) / 2;
  else
    offset_ = wanted;
  apply();
}

void TouchScroller::update(double dt) {
  // Also guards the division by dt below.
  if (dt <= 0) return;
  if (dragging_) {
    const double speed = (offset_ - offsetAtLastFrame_) / dt;
    // The older speed fades by a fifth each frame, so one uneven frame does not decide the coast,
    // while a finger held still soon brings the speed near zero.
    velocity_ = kNewestWeight * speed + (1 - kNewestWeight) * velocity_;
    offsetAtLastFrame_ = offset_;
    return;
  }
  settle(dt);
  apply();
}

void TouchScroller::settle(double dt) {
  const double low = minOffset();
  const double high = maxOffset();
  if (offset_ >= low && offset_ <= high) {
    if (std::abs(velocity_) < kRestSpeed) {
      velocity_ = 0;
      return;
    }
    const double decay = std::exp(-kCoastDecay * dt);
    // The exact integral of a speed decaying at kCoastDecay: from 200 units per second the coast
    // covers at most 200 / 2 = 100 units. It may run past an end; the next update then takes the
    // spring branch with the remaining speed.
    offset_ += velocity_ / kCoastDecay * (1 - decay);
    velocity_ *= decay;
    return;
  }
  const double end = offset_ < low ? low : high;
  // The spring works on the distance from the end, negative above the top and positive below the
  // bottom.
  const double x0 = offset_ - end;
  const double v0 = velocity_;
  const double damping = std::exp(-kSpring * dt);
  const double x = (x0 + (v0 + kSpring * x0) * dt) * damping;
  const double v = (v0 - kSpring * (v0 + kSpring * x0) * dt) * damping;
  // A change of sign means this step carried the content back over the end, so it stops there
  // instead of coasting on inside.
  const bool crossedIn = (x0 < 0) != (x < 0);
  if (crossedIn || (std::abs(x) < kRestDistance && std::abs(v) < kRestSpeed)) {
    offset_ = end;
    velocity_ = 0;
    return;
  }
  offset_ = end + x;
  velocity_ = v;
}

}  // namespace rt
