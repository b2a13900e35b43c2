/*
 * Evaluates an easing curve at a point of normalised time. The call operator settles the two ends
 * first, then picks a formula by curve; the power, bounce and elastic families share the helpers
 * above it. Out and in-out forms are mostly mirrored or joined halves of the in form, so a change
 * to one half must keep the two meeting.
 */
#include "runtime/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double powerIn(double p, int n) {
  return std::pow(p, n);
}
double powerOut(double p, int n) {
  return 1 - std::pow(1 - p, n);
}
// Two mirrored halves that meet at 0.5. With n = 2, p = 0.25 gives 2 × 0.0625 = 0.125, and p =
// 0.75 gives 1 − 0.25 / 2 = 0.875.
double powerInOut(double p, int n) {
  return p < 0.5 ? std::pow(2, n - 1) * std::pow(p, n) : 1 - std::pow(2 - 2 * p, n) / 2;
}

// Four parabolas of the same steepness. As k is d squared, the first reaches 1 at p = 1 / d. Each
// later one is centred on its own low point, and the added constant is the height there, so
// neighbours meet at 1: at p = 2 / d the second gives 0.25 + 0.75.
double bounceOut(double p) {
  constexpr double k = 7.5625, d = 2.75;
  if (p < 1 / d) return k * p * p;
  if (p < 2 / d) {
    p -= 1.5 / d;
    return k * p * p + 0.75;
  }
  if (p < 2.5 / d) {
    p -= 2.25 / d;
    return k * p * p + 0.9375;
  }
  p -= 2.625 / d;
  return k * p * p + 0.984375;
}

// The shift s puts the first swing through the end value; below 1 the amplitude counts as 1.
struct ElasticShape {
  double amplitude, period, shift;
  ElasticShape(double a, double p) : amplitude(a < 1 ? 1 : a), period(p) {
    // Chosen so that elasticOut starts from 0: at p = 0 the sine is −1 / amplitude, which cancels
    // the final + 1. Amplitude 1 and period 0.3 give a shift of 0.075. An amplitude under 1 would
    // put asin outside its domain.
    shift = period / kTwoPi * std::asin(1 / amplitude);
  }
};

double elasticOut(double p, double a, double period) {
  const ElasticShape e(a, period);
  return e.amplitude * std::pow(2, -10 * p) * std::sin((p - e.shift) * kTwoPi / e.period) + 1;
}
double elasticIn(double p, double a, double period) {
  const ElasticShape e(a, period);
  const double q = p - 1;
  return -e.amplitude * std::pow(2, 10 * q) * std::sin((q - e.shift) * kTwoPi / e.period);
}

}  // namespace

double Ease::operator()(double p) const {
  // Fixes both ends exactly, which some formulas miss: ExpoIn at 0 would give 2^−10, about 0.001.
  // It also keeps the square roots and powers below within their range.
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  using std::numbers::pi;
  switch (curve_) {
    case Curve::Linear:
      return p;
    case Curve::QuadIn:
      return p * p;
    case Curve::QuadOut:
      return p * (2 - p);
    case Curve::QuadInOut:
      return powerInOut(p, 2);
    case Curve::CubicIn:
      return powerIn(p, 3);
    case Curve::CubicOut:
      return powerOut(p, 3);
    case Curve::CubicInOut:
      return powerInOut(p, 3);
    case Curve::QuartIn:
      return powerIn(p, 4);
    case Curve::QuartOut:
      return powerOut(p, 4);
    case Curve::QuartInOut:
      return powerInOut(p, 4);
    case Curve::QuintIn:
      return powerIn(p, 5);
    case Curve::QuintOut:
      return powerOut(p, 5);
    case Curve::QuintInOut:
      return powerInOut(p, 5);
    case Curve::SineIn:
      return 1 - std::cos(p * pi / 2);
    case Curve::SineOut:
      return std::sin(p * pi / 2);
    case Curve::SineInOut:
      return (1 - std::cos(pi * p)) / 2;
    case Curve::ExpoIn:
      return std::pow(2, 10 * (p - 1));
    case Curve::ExpoOut:
      return 1 - std::pow(2, -10 * p);
    case Curve::ExpoInOut:
      return p < 0.5 ? std::pow(2, 20 * p - 10) / 2 : 1 - std::pow(2, 10 - 20 * p) / 2;
    case Curve::CircIn:
      return 1 - std::sqrt(1 - p * p);
    case Curve::CircOut:
      return std::sqrt(1 - (p - 1) * (p - 1));
    case Curve::CircInOut:
      return p < 0.5 ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                     : (std::sqrt(1 - (2 * p - 2) * (2 * p - 2)) + 1) / 2;
    case Curve::BackIn:
      // Negative until p = a_ / (a_ + 1), which is about 0.63 for an overshoot of 1.70158, so the
      // value first backs away from its start.
      return p * p * ((a_ + 1) * p - a_);
    case Curve::BackOut: {
      const double q = p - 1;
      return q * q * ((a_ + 1) * q + a_) + 1;
    }
    case Curve::BackInOut: {
      const double s = a_ * 1.525;
      const double q = 2 * p;
      if (q < 1) return q * q * ((s + 1) * q - s) / 2;
      const double r = q - 2;
      return (r * r * ((s + 1) * r + s) + 2) / 2;
    }
    case Curve::BounceIn:
      return 1 - bounceOut(1 - p);
    case Curve::BounceOut:
      return bounceOut(p);
    case Curve::ElasticIn:
      return elasticIn(p, a_, b_);
    case Curve::ElasticOut:
      return elasticOut(p, a_, b_);
  }
  return p;
}

}  // namespace rt
