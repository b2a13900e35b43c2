#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/anim/Options.h"
#include "runtime/anim/Property.h"
#include "runtime/anim/Target.h"

namespace rt {
class Container;
}

namespace rt::tween {

class TweenCore;

// Tweens on the animation clock. Promises:
// - a tween starts when its delay is over: only then does it read its start values (relative
//   ones included) and take its properties over from the target's other running tweens; one left
//   with no property dies without its completion;
// - a duration of 0 with no delay applies within the call; `from` and `fromTo` put the start
//   values on the target within the call;
// - the target is held weakly: once it is gone the tween is dropped without running anything;
// - ends land exactly on the end value (or, for a yoyo with an odd repeat count, the start).
//
//   rt::tween::to(button, 0.3, {{"scale", 1}});
//   rt::tween::to(hand, 0.6, {{"x", "+=20"}}, {.ease = rt::ease::sineInOut, .repeat = -1,
//                                             .yoyo = true});
//   rt::tween::from(window, 0.5, {{"y", -300}}, {.ease = rt::ease::elasticOut(0, 12)});
//   rt::tween::to(music, 0.5, {{"volume", &Sound::volume, &Sound::setVolume, 0.4}});
//   rt::tween::to(panel, 0.5, {{"autoAlpha", 0}}, {.delay = 0.2, .onComplete = {self, &P::gone}});

// A handle on one tween; copies share it. Holding one keeps the tween's state, never its target.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // Waiting on its delay or running.
  bool active() const;
  void kill();
  void pause();
  void resume();
  // Heads for new end values from where the target is now, its clock started again (no delay).
  // Works on a finished tween too, which runs once more.
  void reaim(const std::vector<std::pair<std::string, Value>>& to);

 private:
  std::shared_ptr<TweenCore> core_;
};

namespace detail {
enum class Form { To, From, FromTo };
Tween make(const Target& target, double duration, std::vector<PropData> to,
           std::vector<PropData> from, Form form, Options options);
// A tween for a timeline, which runs it; not on the clock by itself.
std::shared_ptr<TweenCore> child(const Target& target, double duration, std::vector<PropData> props,
                                 Options options);
template <class T>
std::vector<PropData> data(std::vector<Prop<T>> props) {
  return std::vector<PropData>(std::make_move_iterator(props.begin()),
                               std::make_move_iterator(props.end()));
}
}  // namespace detail

template <class T>
Tween to(const std::shared_ptr<T>& target, double duration, std::type_identity_t<Props<T>> props,
         Options options = {}) {
  return detail::make(Target::of(target), duration, detail::data<T>(std::move(props)), {},
                      detail::Form::To, std::move(options));
}

// From these values to where the target is now; the from values apply at once.
template <class T>
Tween from(const std::shared_ptr<T>& target, double duration, std::type_identity_t<Props<T>> props,
           Options options = {}) {
  return detail::make(Target::of(target), duration, {}, detail::data<T>(std::move(props)),
                      detail::Form::From, std::move(options));
}

// The properties of `to`, each starting from its value in `from` (applied at once) or, when
// `from` does not name it, from where it is at start.
template <class T>
Tween fromTo(const std::shared_ptr<T>& target, double duration, std::type_identity_t<Props<T>> from,
             std::type_identity_t<Props<T>> to, Options options = {}) {
  return detail::make(Target::of(target), duration, detail::data<T>(std::move(to)),
                      detail::data<T>(std::move(from)), detail::Form::FromTo, std::move(options));
}

// Every tween of the target, also those waiting on their delay and those inside timelines.
void killTweensOf(const std::weak_ptr<const void>& target);
// Only these properties ("autoAlpha" means alpha, "scale" both scales, "path" x and y); a tween
// left with no property dies without its completion.
void killTweensOf(const std::weak_ptr<const void>& target,
                  const std::vector<std::string>& properties);
// Every tween whose target lies inside the container (the container's own are kept).
void killChildTweensOf(const Container& container);
// Paused tweens hold where they are, their delay too, until resumed.
void pauseTweensOf(const std::weak_ptr<const void>& target);
void resumeTweensOf(const std::weak_ptr<const void>& target);

// Whether the target has a tween waiting or running.
bool isTweening(const std::weak_ptr<const void>& target);

}  // namespace rt::tween
