#pragma once

#include <cstdint>
#include <memory>

namespace rt::anim {

// What the clock keeps running: a tween, a timeline or a delayed call. Internal to the module.
class Animation : public std::enable_shared_from_this<Animation> {
 public:
  enum class Kind { Tween, Timeline, DelayedCall };

  Animation() = default;
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;
  virtual ~Animation() = default;

  virtual Kind kind() const = 0;
  // Moves on by dt scaled seconds; leaves the clock when it is over.
  virtual void advance(double dt) = 0;

  bool paused() const { return paused_; }
  void setPaused(bool p) { paused_ = p; }
  // True while the clock holds it.
  bool running() const { return running_; }

 private:
  friend class ClockCore;
  bool paused_ = false;
  bool running_ = false;
  std::uint64_t serial_ = 0;
};

}  // namespace rt::anim
