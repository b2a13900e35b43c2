#pragma once

#include <memory>
#include <type_traits>

#include "runtime/anim/Callback.h"
#include "runtime/anim/Tween.h"

namespace rt::anim {

class TimelineCore;

struct TimelineOptions {
  // A paused timeline waits for play() or restart().
  bool paused = false;
  // Extra passes after the first; −1 repeats for ever.
  int repeat = 0;
  // The wait between one pass and the next.
  double repeatDelay = 0;
};

// Tweens and calls at given times on one clock. Promises:
// - times count from the call that starts it (creation when playing, play or restart), and what
//   is due at once happens within that call;
// - every pass (a repeat, a restart) puts its tweens back to their start values, runs its calls
//   and its tweens' start callbacks again;
// - it lives while its owner does, and is dropped without running anything once the owner is gone.
//
//   auto blink = rt::anim::timeline(self, {.repeat = -1, .repeatDelay = 3.3});
//   blink.call({self, &Blinker::close}, 0.6).call({self, &Blinker::open}, 0.75);
//   blink.to(tail, 0.35, {{"rotation", 30}}, {.ease = rt::ease::sineInOut}, 0);
class Timeline {
 public:
  Timeline() = default;
  explicit Timeline(std::shared_ptr<TimelineCore> core) : core_(std::move(core)) {}

  template <class T>
  Timeline& to(const std::shared_ptr<T>& target, double duration,
               std::type_identity_t<tween::Props<T>> props, tween::Options options, double at) {
    add(tween::Target::of(target), duration, tween::detail::data<T>(std::move(props)),
        std::move(options), at);
    return *this;
  }
  template <class T>
  Timeline& to(const std::shared_ptr<T>& target, double duration,
               std::type_identity_t<tween::Props<T>> props, double at) {
    return to(target, duration, std::move(props), {}, at);
  }
  Timeline& call(Callback fn, double at);

  // Runs on from where it is.
  void play();
  void pause();
  void resume() { play(); }
  // Back to 0 and playing; calls fire again.
  void restart();
  void kill();
  bool paused() const;
  // Seconds into the current pass.
  double time() const;

 private:
  void add(const tween::Target& target, double duration, std::vector<tween::PropData> props,
           tween::Options options, double at);
  std::shared_ptr<TimelineCore> core_;
};

Timeline timeline(const std::weak_ptr<const void>& owner, TimelineOptions options = {});

}  // namespace rt::anim
