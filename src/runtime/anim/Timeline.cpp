/*
 * Creates a timeline's core, starts it on the clock and returns a handle whose methods pass
 * through to that core. A handle made without a core ignores commands and reports itself paused at
 * time 0.
 */
#include "runtime/anim/Timeline.h"

#include "runtime/anim/detail/ClockCore.h"
#include "runtime/anim/detail/TimelineCore.h"

namespace rt::anim {

Timeline timeline(const std::weak_ptr<const void>& owner, TimelineOptions options) {
  auto core = std::make_shared<TimelineCore>(owner, options);
  ClockCore::get().start(core);
  return Timeline(core);
}

void Timeline::add(const tween::Target& target, double duration, std::vector<tween::PropData> props,
                   tween::Options options, double at) {
  // A dead target adds nothing, yet Timeline::to still returns the timeline, so a chain of calls
  // carries on.
  if (!core_ || !target.alive()) return;
  core_->add(tween::detail::child(target, duration, std::move(props), std::move(options)), at);
}

Timeline& Timeline::call(Callback fn, double at) {
  if (core_) core_->add(std::move(fn), at);
  return *this;
}

void Timeline::play() {
  if (core_) core_->play();
}
void Timeline::pause() {
  if (core_) core_->setPaused(true);
}
void Timeline::restart() {
  if (core_) core_->restart();
}
void Timeline::kill() {
  if (core_) core_->kill();
}
bool Timeline::paused() const {
  return !core_ || core_->paused();
}
double Timeline::time() const {
  return core_ ? core_->local() : 0;
}

}  // namespace rt::anim
