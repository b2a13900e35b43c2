#pragma once

namespace rt {

// An easing curve over normalised time p in [0, 1]. Every curve maps 0 to 0 and 1 to 1, so a
// tween always lands exactly on its end value. A plain value: cheap to copy, no allocation.
//   .ease = rt::ease::sineInOut
//   .ease = rt::ease::elasticOut(1, 0.3)   // amplitude below 1 counts as 1
class Ease {
 public:
  enum class Curve {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    ElasticIn,
    ElasticOut,
  };

  constexpr Ease(Curve curve = Curve::QuadOut, double a = 0, double b = 0)
      : curve_(curve), a_(a), b_(b) {}

  double operator()(double p) const;

 private:
  Curve curve_;
  double a_, b_;  // back: overshoot; elastic: amplitude and period
};

namespace ease {

// A curve family with parameters: converts to its default curve, or call it for others.
struct Back {
  Ease::Curve curve;
  constexpr operator Ease() const { return Ease(curve, 1.70158); }
  constexpr Ease operator()(double overshoot) const { return Ease(curve, overshoot); }
};
struct Elastic {
  Ease::Curve curve;
  constexpr operator Ease() const { return Ease(curve, 1, 0.3); }
  constexpr Ease operator()(double amplitude, double period = 0.3) const {
    return Ease(curve, amplitude, period);
  }
};

using C = Ease::Curve;
inline constexpr Ease linear{C::Linear};
inline constexpr Ease quadIn{C::QuadIn}, quadOut{C::QuadOut}, quadInOut{C::QuadInOut};
inline constexpr Ease cubicIn{C::CubicIn}, cubicOut{C::CubicOut}, cubicInOut{C::CubicInOut};
inline constexpr Ease quartIn{C::QuartIn}, quartOut{C::QuartOut}, quartInOut{C::QuartInOut};
inline constexpr Ease quintIn{C::QuintIn}, quintOut{C::QuintOut}, quintInOut{C::QuintInOut};
inline constexpr Ease sineIn{C::SineIn}, sineOut{C::SineOut}, sineInOut{C::SineInOut};
inline constexpr Ease expoIn{C::ExpoIn}, expoOut{C::ExpoOut}, expoInOut{C::ExpoInOut};
inline constexpr Ease circIn{C::CircIn}, circOut{C::CircOut}, circInOut{C::CircInOut};
inline constexpr Ease bounceIn{C::BounceIn}, bounceOut{C::BounceOut};
inline constexpr Back backIn{C::BackIn}, backOut{C::BackOut}, backInOut{C::BackInOut};
inline constexpr Elastic elasticIn{C::ElasticIn}, elasticOut{C::ElasticOut};
// What a tween uses when it names no curve.
inline constexpr Ease standard = quadOut;

}  // namespace ease
}  // namespace rt
