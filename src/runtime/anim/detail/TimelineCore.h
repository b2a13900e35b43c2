#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/anim/Callback.h"
#include "runtime/anim/Timeline.h"
#include "runtime/anim/detail/Animation.h"
#include "runtime/anim/detail/TweenCore.h"

namespace rt::anim {

// The engine of one timeline. Internal to the module.
class TimelineCore : public Animation {
 public:
  TimelineCore(std::weak_ptr<const void> owner, TimelineOptions options);

  Kind kind() const override { return Kind::Timeline; }
  void advance(double dt) override;

  void add(std::shared_ptr<tween::TweenCore> tween, double at);
  void add(Callback call, double at);
  void play();
  void restart();
  void kill();
  double local() const { return local_; }

 private:
  struct Child {
    double at = 0;
    std::shared_ptr<tween::TweenCore> tween;
    Callback call;
    bool fired = false;
  };

  void insert(Child child);
  void seek(double t);
  // Shows the pass at local time l; false when a callback restarted or stopped the timeline.
  bool renderPass(double l);
  void rewind();
  double passLength() const;
  void enrol();

  std::weak_ptr<const void> owner_;
  TimelineOptions options_;
  std::vector<Child> children_;
  double time_ = 0, local_ = 0;
  int cycle_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace rt::anim
