#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/anim/Options.h"
#include "runtime/anim/Property.h"
#include "runtime/anim/Target.h"
#include "runtime/anim/detail/Animation.h"
#include "runtime/anim/detail/CatmullRom.h"

namespace rt::tween {

// One animated number (or tint, or point on a path) of a tween.
struct Channel {
  // What every frame reads comes first, in one cache line.
  Field field = Field::Custom;
  double start = 0, change = 0;
  std::shared_ptr<const Accessor> accessor;
  std::string name;  // what overwrite and kill go by: "x", "alpha", "path", an accessor's name
  Value to = 0;
  std::optional<double> presetStart;  // from and fromTo: the start fixed at creation
  std::optional<Tint> presetTint;
  Tint startTint, endTint;
  std::vector<Point> waypoints;
  std::shared_ptr<const CatmullRom> curve;

  // Whether this channel moves the property called key ("x" is also moved by a path).
  bool moves(std::string_view key) const;
};

// The value the channel's property has on the target now.
double currentValue(const Target& target, const Channel& channel);

// The engine of one tween: at top level on the clock, or inside a timeline. Internal.
class TweenCore : public anim::Animation {
 public:
  TweenCore(Target target, double duration, std::vector<Channel> channels, Options options);

  Kind kind() const override { return Kind::Tween; }
  void advance(double dt) override;

  // Shows the tween as it is t seconds after it began (its delay included). Earlier than its
  // start puts the start values back (a timeline going round again).
  void render(double t);
  // Applies the from values of from and fromTo at once.
  void applyPresets();

  const Target& target() const { return target_; }
  // Waiting, running, or in a timeline that can still play it.
  bool live() const;
  // Started and not yet ended: what overwrite takes properties from.
  bool active() const { return started_ && !done_ && !killed_; }
  double totalDuration() const;

  // Takes these properties away; a tween left with none dies without its completion.
  void removeKeys(const std::vector<std::string>& keys);
  void kill();
  // New end values for its properties, its clock back to the start from where the target is.
  void reaim(const std::vector<std::pair<std::string, Value>>& to);

  void setParent(std::weak_ptr<anim::Animation> parent) {
    parent_ = std::move(parent);
    child_ = true;
  }
  bool isChild() const { return child_; }

 private:
  void init();
  void overwriteOthers();
  void apply(double ratio);
  void applyChannel(const Channel& c, double ratio);
  void setAutoAlpha(double value, const Channel& c);
  double endRatio() const;
  void complete();

  // What every frame reads comes first.
  Target target_;
  double time_ = 0;
  double duration_;
  bool initialised_ = false, started_ = false, done_ = false, killed_ = false;
  bool child_ = false;
  bool hadChannels_;
  std::vector<Channel> channels_;
  Options options_;
  std::weak_ptr<anim::Animation> parent_;
};

}  // namespace rt::tween
