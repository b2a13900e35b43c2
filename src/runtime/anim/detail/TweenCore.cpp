/*
 * Turns elapsed time into property values on one target. The clock (through advance) or a parent
 * timeline calls render, which reads the start values once the delay has passed, takes the same
 * properties from other active tweens of the target, and then applies an eased ratio to each
 * channel. The flags started_, done_ and killed_ hold the tween's stage. User callbacks can change
 * them, so they are set before a callback runs and render checks again after onStart.
 */
#include "runtime/anim/detail/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "runtime/anim/detail/ClockCore.h"
#include "runtime/anim/detail/Timing.h"
#include "runtime/anim/detail/TweenRegistry.h"
#include "runtime/lifetime/Self.h"

namespace rt::tween {

double currentValue(const Target& t, const Channel& c) {
  DisplayObject* d = t.display;
  switch (c.field) {
    case Field::X:
      return d->x();
    case Field::Y:
      return d->y();
    case Field::ScaleX:
      return d->scaleX();
    case Field::ScaleY:
      return d->scaleY();
    case Field::Rotation:
      return d->rotation();
    case Field::Alpha:
    case Field::AutoAlpha:
      return d->alpha();
    case Field::SkewX:
      return d->skewX();
    case Field::Width:
      return d->width();
    case Field::Height:
      return d->height();
    case Field::Tint:
      return d->tint().amount;
    case Field::Scale:  // split into scaleX and scaleY when the tween is made
    case Field::Path:
      return 0;
    case Field::Custom:
      return c.accessor->get(t.raw);
  }
  return 0;
}

namespace {

// Tints mix as colour transforms do: the multiplier (1 − amount) and the offset colour·amount
// move straight, so a fade from no tint to red never passes through another colour.
Tint mixTint(const Tint& a, const Tint& b, double r) {
  // Each colour is weighted by its own amount and divided by the mixed one. From no tint to full
  // red at r = 0.5, 127.5 / 0.5 gives red 255 at amount 0.5.
  const double amount = a.amount + (b.amount - a.amount) * r;
  if (amount == 0) return {b.color, 0};
  std::uint32_t color = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double ca = ((a.color >> shift) & 0xFF) * a.amount;
    const double cb = ((b.color >> shift) & 0xFF) * b.amount;
    const double c = std::clamp(std::round((ca + (cb - ca) * r) / amount), 0.0, 255.0);
    color |= static_cast<std::uint32_t>(c) << shift;
  }
  return {color, amount};
}

}  // namespace

bool Channel::moves(std::string_view key) const {
  // A path sets x and y together, so taking away either one removes the whole path channel.
  return name == key || (field == Field::Path && (key == "x" || key == "y"));
}

// hadChannels_ reads the parameter before channels_ moves from it; this rests on the order of the
// members in the class.
TweenCore::TweenCore(Target target, double duration, std::vector<Channel> channels, Options options)
    : target_(std::move(target)),
      duration_(duration),
      hadChannels_(!channels.empty()),
      channels_(std::move(channels)),
      options_(std::move(options)) {}

bool TweenCore::live() const {
  if (killed_) return false;
  // A child is not on the clock itself. It counts as live while its parent runs, even when done,
  // because the timeline may play it again.
  if (!child_) return running();
  const auto parent = parent_.lock();
  return parent && parent->running();
}

double TweenCore::totalDuration() const {
  if (options_.repeat < 0) return anim::kForever;
  // repeat counts the extra plays: delay 1, duration 2, repeat 2 and repeatDelay 0.5 give 1 + 6 +
  // 1 = 8.
  return options_.delay + duration_ * (options_.repeat + 1) +
         options_.repeatDelay * options_.repeat;
}

void TweenCore::advance(double dt) {
  time_ += dt;
  render(time_);
}

void TweenCore::render(double t) {
  if (killed_) return;
  if (!target_.alive()) {
    kill();
    return;
  }
  const double local = t - options_.delay;
  if (local < -anim::kEpsilon) {
    if (started_) {
      // Cleared before apply, so setAutoAlpha no longer sees a running fade and an alpha of 0
      // hides the target. initialised_ stays set, so a replay uses the start values read the first
      // time.
      started_ = done_ = false;
      apply(0);
    }
    return;
  }
  if (!initialised_) {
    init();
    if (killed_) return;
  }
  if (!started_) {
    // Set before onStart, so a render from within the callback does not call it a second time.
    started_ = true;
    done_ = false;
    if (options_.onStart) {
      const auto self = shared_from_this();
      options_.onStart();
      if (killed_ || !target_.alive()) return;
    }
  }
  if (done_) return;
  const double span = totalDuration() - options_.delay;
  // A duration of zero ends here too, which keeps it away from the divisions by duration_ below.
  if (duration_ <= 0 || local >= span - anim::kEpsilon) {
    complete();
    return;
  }
  if (options_.repeat == 0) {
    apply(options_.ease(local / duration_));
    return;
  }
  const double cycleLength = duration_ + options_.repeatDelay;
  double cycle = std::floor((local + anim::kEpsilon) / cycleLength);
  // Landing exactly on the end of a pass shows that end; the next pass begins after it.
  if (cycle > 0 && local - cycle * cycleLength <= anim::kEpsilon) --cycle;
  // With duration 1 and repeatDelay 0.5, local 1.2 is held at 1 for the pause. Local 1.75 is cycle
  // 1 at 0.25, which yoyo turns into 0.75.
  const double within = std::clamp(local - cycle * cycleLength, 0.0, duration_);
  double p = within / duration_;
  if (options_.yoyo && (static_cast<long long>(cycle) & 1) == 1) p = 1 - p;
  apply(options_.ease(p));
}

void TweenCore::complete() {
  // Set before apply: a yoyo fade from 0 to 1 and back ends at alpha 0, and setAutoAlpha hides the
  // target only when the tween is done.
  done_ = true;
  apply(endRatio());
  // Stopped before onComplete, so a callback that re-aims this tween can put it back on the clock.
  if (!child_) anim::ClockCore::get().stop(*this);
  if (options_.onComplete) {
    const auto self = shared_from_this();
    options_.onComplete();
  }
}

double TweenCore::endRatio() const {
  // With yoyo, one repeat goes there and back and ends at the start values; two repeats finish at
  // the end values.
  return options_.yoyo && options_.repeat > 0 && options_.repeat % 2 == 1 ? 0 : 1;
}

void TweenCore::init() {
  initialised_ = true;
  for (auto& c : channels_) {
    if (c.field == Field::Tint) {
      c.startTint = c.presetTint ? *c.presetTint : target_.display->tint();
      c.endTint = c.to.tint();
      continue;
    }
    if (c.field == Field::Path) {
      // The target's present position becomes the first point, so the path sets off from where the
      // target is.
      std::vector<Point> points{{target_.display->x(), target_.display->y()}};
      points.insert(points.end(), c.waypoints.begin(), c.waypoints.end());
      c.curve = std::make_shared<CatmullRom>(std::move(points));
      continue;
    }
    c.start = c.presetStart ? *c.presetStart : currentValue(target_, c);
    // From a start of 100, "+=20" gives an end of 120 and a change of 20.
    c.change = c.to.from(c.start) - c.start;
  }
  overwriteOthers();
}

void TweenCore::overwriteOthers() {
  if (channels_.empty()) return;
  std::vector<std::string> keys;
  for (const auto& c : channels_) {
    if (c.field == Field::Path) {
      keys.insert(keys.end(), {"x", "y", "path"});
    } else {
      keys.push_back(c.name);
    }
  }
  // The list is a copy, so a tween killed by losing its last channel does not disturb the loop.
  // Tweens still in their delay are not active and keep their channels.
  for (const auto& other : TweenRegistry::get().of(target_.weak))
    if (other.get() != this && other->active()) other->removeKeys(keys);
}

void TweenCore::apply(double r) {
  for (const auto& c : channels_)
    applyChannel(c, r);
}

void TweenCore::applyChannel(const Channel& c, double r) {
  DisplayObject* d = target_.display;
  const double v = c.start + c.change * r;
  switch (c.field) {
    case Field::X:
      d->setX(v);
      break;
    case Field::Y:
      d->setY(v);
      break;
    case Field::ScaleX:
      d->setScaleX(v);
      break;
    case Field::ScaleY:
      d->setScaleY(v);
      break;
    case Field::Scale:
      break;
    case Field::Rotation:
      d->setRotation(v);
      break;
    case Field::Alpha:
      d->setAlpha(v);
      break;
    case Field::AutoAlpha:
      d->setAlpha(v);
      setAutoAlpha(v, c);
      break;
    case Field::SkewX:
      d->setSkewX(v);
      break;
    case Field::Width:
      d->setWidth(v);
      break;
    case Field::Height:
      d->setHeight(v);
      break;
    case Field::Tint:
      d->setTint(mixTint(c.startTint, c.endTint, r));
      break;
    case Field::Path: {
      const Point p = c.curve->at(r);
      d->setPosition(p.x, p.y);
      break;
    }
    case Field::Custom:
      c.accessor->set(target_.raw, v);
      break;
  }
}

// Shown while a fade towards a non-zero alpha runs; otherwise visible exactly when not at 0.
void TweenCore::setAutoAlpha(double value, const Channel& c) {
  const bool headingIn = started_ && !done_ && c.start + c.change != 0;
  target_.display->setVisible(value != 0 || headingIn);
}

void TweenCore::applyPresets() {
  for (auto& c : channels_) {
    if (c.presetTint) {
      c.startTint = c.endTint = *c.presetTint;
    } else if (c.presetStart) {
      // With no change the preset shows at any ratio. The preset itself is kept, and init works
      // out the real change from it later.
      c.start = *c.presetStart;
      c.change = 0;
    } else {
      continue;
    }
    applyChannel(c, 0);
  }
}

void TweenCore::removeKeys(const std::vector<std::string>& keys) {
  std::erase_if(channels_, [&](const Channel& c) {
    for (const auto& k : keys)
      if (c.moves(k)) return true;
    return false;
  });
  // A tween made without channels had nothing to lose and is left running.
  if (hadChannels_ && channels_.empty()) kill();
}

void TweenCore::kill() {
  killed_ = true;
  if (!child_) anim::ClockCore::get().stop(*this);
}

void TweenCore::reaim(const std::vector<std::pair<std::string, Value>>& to) {
  if (!target_.alive()) return;
  for (auto& c : channels_)
    for (const auto& [name, value] : to)
      if (c.name == name) {
        c.to = value;
        // Without its preset the channel starts from the value init reads on the next render.
        c.presetStart.reset();
        c.presetTint.reset();
      }
  killed_ = initialised_ = started_ = done_ = false;
  // Starting at the delay means a re-aimed top-level tween does not wait through it again.
  time_ = options_.delay;
  if (!child_) {
    // Started first, because a sweep during the registry's add drops tweens that are not live.
    anim::ClockCore::get().start(shared_from_this());
    TweenRegistry::get().add(rt::self(this));
  }
}

}  // namespace rt::tween
