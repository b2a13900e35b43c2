/*
 * Turns the property lists of to, from and fromTo into channels and gives them to a TweenCore,
 * which the clock runs and the registry finds by target. Handles only share that core and do
 * nothing without one. The functions that take a target or container go through the registry
 * instead, so they also reach tweens whose handle was not kept.
 */
#include "runtime/anim/Tween.h"

#include "runtime/anim/detail/ClockCore.h"
#include "runtime/anim/detail/TweenCore.h"
#include "runtime/anim/detail/TweenRegistry.h"
#include "runtime/display/Container.h"

namespace rt::tween {

namespace {

// Gives the key a channel goes by when it is set by the field; null leaves the property's own name
// in place. AutoAlpha answers "alpha", so both count as one property when channels are matched by
// name.
const char* nameOf(Field f) {
  switch (f) {
    case Field::ScaleX:
      return "scaleX";
    case Field::ScaleY:
      return "scaleY";
    case Field::AutoAlpha:
      return "alpha";
    default:
      return nullptr;
  }
}

// "scale" becomes its two axes, so a later tween of one axis takes only that one over.
std::vector<Channel> channelsOf(std::vector<PropData> props) {
  std::vector<Channel> out;
  for (auto& p : props) {
    if (p.field == Field::Scale) {
      for (const Field axis : {Field::ScaleX, Field::ScaleY}) {
        Channel c;
        c.field = axis;
        c.name = nameOf(axis);
        c.to = p.to;
        out.push_back(std::move(c));
      }
      continue;
    }
    Channel c;
    c.field = p.field;
    c.name = nameOf(p.field) ? nameOf(p.field) : p.name;
    c.to = p.to;
    c.accessor = std::move(p.accessor);
    c.waypoints = std::move(p.waypoints);
    out.push_back(std::move(c));
  }
  return out;
}

// Must translate names just as channelsOf does, or a kill by property would miss its channels:
// "scale" and "autoAlpha" become "scaleX", "scaleY" and "alpha".
std::vector<std::string> keysOf(const std::vector<std::string>& properties) {
  std::vector<std::string> out;
  for (const auto& p : properties) {
    if (p == "scale") {
      out.insert(out.end(), {"scaleX", "scaleY"});
    } else if (p == "autoAlpha") {
      out.push_back("alpha");
    } else {
      out.push_back(p);
    }
  }
  return out;
}

}  // namespace

bool Tween::active() const {
  return core_ && core_->live();
}
void Tween::kill() {
  if (core_) core_->kill();
}
void Tween::pause() {
  if (core_) core_->setPaused(true);
}
void Tween::resume() {
  if (core_) core_->setPaused(false);
}
void Tween::reaim(const std::vector<std::pair<std::string, Value>>& to) {
  if (core_) core_->reaim(to);
}

namespace detail {

Tween make(const Target& target, double duration, std::vector<PropData> to,
           std::vector<PropData> from, Form form, Options options) {
  // The empty handle returned for a dead target is harmless to use: it is never active and its
  // other methods do nothing.
  if (!target.alive()) return {};
  // From copies its list here because the same values are read again below as the starts.
  std::vector<Channel> channels = channelsOf(form == Form::From ? from : std::move(to));
  if (form != Form::To) {
    const std::vector<Channel> starts = channelsOf(std::move(from));
    for (auto& c : channels) {
      for (const auto& s : starts) {
        // Matching is by key, so a start value that names no channel of the tween is ignored.
        if (s.name != c.name) continue;
        const double current = currentValue(target, c);
        if (c.field == Field::Tint) {
          c.presetTint = s.to.tint();
        } else {
          c.presetStart = s.to.from(current);
        }
      }
    }
    // The ends are read before applyPresets moves the target; afterwards they would equal the
    // starts. With y at 100 and a given y of −300, the tween runs from −300 to 100.
    if (form == Form::From) {
      for (auto& c : channels) {
        // The end is where the target is now; the given value becomes the start.
        if (c.field == Field::Tint) {
          // The display pointer is set here, since Prop accepts properties by name only for types
          // derived from DisplayObject.
          c.to = target.display->tint();
        } else {
          c.to = currentValue(target, c);
        }
      }
    }
  }
  auto core =
      std::make_shared<TweenCore>(target, duration, std::move(channels), std::move(options));
  anim::ClockCore::get().start(core);
  TweenRegistry::get().add(core);
  if (form != Form::To) core->applyPresets();
  // A duration of 0 is not enough by itself: the total must be 0 too, otherwise the tween waits
  // for the clock.
  if (duration <= 0 && core->totalDuration() <= 0) core->render(0);
  return Tween(core);
}

// Unlike make, this neither starts the core on the clock nor adds it to the registry, and it sets
// no start values.
std::shared_ptr<TweenCore> child(const Target& target, double duration, std::vector<PropData> props,
                                 Options options) {
  return std::make_shared<TweenCore>(target, duration, channelsOf(std::move(props)),
                                     std::move(options));
}

}  // namespace detail

void killTweensOf(const std::weak_ptr<const void>& target) {
  for (const auto& t : TweenRegistry::get().of(target))
    t->kill();
}

void killTweensOf(const std::weak_ptr<const void>& target,
                  const std::vector<std::string>& properties) {
  const auto keys = keysOf(properties);
  for (const auto& t : TweenRegistry::get().of(target))
    t->removeKeys(keys);
}

void killChildTweensOf(const Container& container) {
  for (const auto& t : TweenRegistry::get().all()) {
    // The raw display pointer may be read only while the target lives. It is null for targets that
    // are not display objects, and those are passed over.
    const DisplayObject* d = t->target().alive() ? t->target().display : nullptr;
    if (d != nullptr && d != &container && container.contains(d)) t->kill();
  }
}

void pauseTweensOf(const std::weak_ptr<const void>& target) {
  for (const auto& t : TweenRegistry::get().of(target))
    t->setPaused(true);
}

void resumeTweensOf(const std::weak_ptr<const void>& target) {
  for (const auto& t : TweenRegistry::get().of(target))
    t->setPaused(false);
}

bool isTweening(const std::weak_ptr<const void>& target) {
  return !TweenRegistry::get().of(target).empty();
}

}  // namespace rt::tween
