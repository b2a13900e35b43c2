#pragma once

#include <algorithm>

// One tuning knob that a minigame's level-up moves: where it starts a run, the step each level-up
// moves it by, and where it stops. Plain data, so a game's knobs read as one table. Promises:
// - down: lowered by the step, then raised to the floor if it fell below it;
// - up: raised by the step, then cut to the cap if it rose above it;
// - downUnlessBelow / upUnlessAbove: moved by the step unless it is already past the guard, so the
//   last step may end a little beyond it (a rounding error below it, or one step past it).
template <typename T>
class BasicRamp {
 public:
  static constexpr BasicRamp down(T start, T step, T floor) {
    return {start, step, floor, Kind::Down};
  }
  static constexpr BasicRamp up(T start, T step, T cap) { return {start, step, cap, Kind::Up}; }
  static constexpr BasicRamp downUnlessBelow(T start, T step, T guard) {
    return {start, step, guard, Kind::DownUnlessBelow};
  }
  static constexpr BasicRamp upUnlessAbove(T start, T step, T guard) {
    return {start, step, guard, Kind::UpUnlessAbove};
  }

  constexpr T start() const { return start_; }

  // The value one level-up after `value`.
  constexpr T next(T value) const {
    switch (kind_) {
      case Kind::Down:
        return std::max(limit_, value - step_);
      case Kind::Up:
        return std::min(limit_, value + step_);
      case Kind::DownUnlessBelow:
        return value < limit_ ? value : value - step_;
      case Kind::UpUnlessAbove:
        return value > limit_ ? value : value + step_;
    }
    return value;
  }

 private:
  enum class Kind { Down, Up, DownUnlessBelow, UpUnlessAbove };

  constexpr BasicRamp(T start, T step, T limit, Kind kind)
      : start_(start), step_(step), limit_(limit), kind_(kind) {}

  T start_;
  T step_;
  T limit_;
  Kind kind_;
};

using Ramp = BasicRamp<double>;
