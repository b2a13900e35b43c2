/*
 * Plays tweens and callbacks, sorted by start time, against a running time of its own. Each
 * advance goes through seek, which turns that time into a cycle and a local time, then renderPass
 * brings the children to it. Callbacks may change the timeline during the walk, so a generation
 * counter tells the callers to leave the new state alone.
 */
#include "runtime/anim/detail/TimelineCore.h"

#include <algorithm>
#include <cmath>

#include "runtime/anim/detail/ClockCore.h"
#include "runtime/anim/detail/Timing.h"
#include "runtime/anim/detail/TweenRegistry.h"
#include "runtime/lifetime/Self.h"

namespace rt::anim {

TimelineCore::TimelineCore(std::weak_ptr<const void> owner, TimelineOptions options)
    : owner_(std::move(owner)), options_(options) {
  setPaused(options.paused);
}

void TimelineCore::advance(double dt) {
  time_ += dt;
  seek(time_);
}

void TimelineCore::add(std::shared_ptr<tween::TweenCore> tween, double at) {
  tween->setParent(rt::self(this));
  if (running()) tween::TweenRegistry::get().add(tween);
  insert({at, std::move(tween), {}, false});
}

void TimelineCore::add(Callback call, double at) {
  insert({at, nullptr, std::move(call), false});
}

void TimelineCore::insert(Child child) {
  const double at = child.at;
  // upper_bound puts a child behind those with the same time, so children due together run in the
  // order they were added.
  const auto it = std::upper_bound(children_.begin(), children_.end(), at,
                                   [](double a, const Child& c) { return a < c.at; });
  children_.insert(it, std::move(child));
  // What is due already happens now, within the call that adds it.
  if (running() && !paused()) renderPass(local_);
}

double TimelineCore::passLength() const {
  double length = 0;
  for (const auto& c : children_) {
    double end = c.at;
    // A tween that repeats for ever counts by its start alone, or the pass would have no end.
    if (c.tween && std::isfinite(c.tween->totalDuration())) end += c.tween->totalDuration();
    length = std::max(length, end);
  }
  return length;
}

void TimelineCore::seek(double t) {
  if (owner_.expired()) {
    kill();
    return;
  }
  const double pass = passLength();
  const double cycleLength = pass + options_.repeatDelay;
  int cycle = 0;
  if (options_.repeat != 0 && cycleLength > kEpsilon) {
    // With a pass of 1 s and a repeat delay of 0.5 s, t = 3.2 gives cycle 2, 0.2 s in. At t = 3
    // the cycle stays 1.
    double whole = std::floor((t + kEpsilon) / cycleLength);
    // Landing exactly on the end of a pass shows that end; the next pass begins after it.
    if (whole > 0 && t - whole * cycleLength <= kEpsilon) --whole;
    cycle = options_.repeat > 0 ? static_cast<int>(std::min<double>(whole, options_.repeat))
                                : static_cast<int>(whole);
  }
  const double within = t - cycle * cycleLength;
  const bool last = options_.repeat >= 0 && cycle == options_.repeat;
  // One long step may cross several passes. Each is shown at its end first, so its remaining
  // callbacks fire before rewind clears them.
  while (cycle_ < cycle) {
    if (!renderPass(pass)) return;
    rewind();
    ++cycle_;
  }
  local_ = std::min(within, pass);
  if (!renderPass(local_)) return;
  if (last && within >= pass - kEpsilon) ClockCore::get().stop(*this);
}

bool TimelineCore::renderPass(double l) {
  if (owner_.expired()) {
    kill();
    return false;
  }
  const auto self = shared_from_this();
  const std::uint64_t generation = generation_;
  // By index: a callback may add children, restart or stop the timeline.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].tween) {
      const auto tween = children_[i].tween;
      if (!tween->paused()) tween->render(l - children_[i].at);
    } else if (!children_[i].fired && l >= children_[i].at - kEpsilon) {
      // Marked before the call, and the callback copied out: it may add a child, which walks this
      // list again and can reallocate it.
      children_[i].fired = true;
      const Callback call = children_[i].call;
      call();
    }
    if (generation != generation_ || !running()) return false;
  }
  return true;
}

void TimelineCore::rewind() {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    // Backwards, so where two tweens move the same property the earlier one's start value is
    // written last.
    if (it->tween) it->tween->render(-1);
    it->fired = false;
  }
}

void TimelineCore::enrol() {
  ClockCore::get().start(shared_from_this());
  for (const auto& c : children_)
    if (c.tween) tween::TweenRegistry::get().add(c.tween);
}

void TimelineCore::play() {
  setPaused(false);
  if (running()) renderPass(local_);
}

void TimelineCore::restart() {
  // Makes a renderPass already under way return false, so its seek does not go on with the old
  // times.
  ++generation_;
  rewind();
  time_ = local_ = 0;
  cycle_ = 0;
  setPaused(false);
  enrol();
  renderPass(0);
}

void TimelineCore::kill() {
  ++generation_;
  ClockCore::get().stop(*this);
}

}  // namespace rt::anim
