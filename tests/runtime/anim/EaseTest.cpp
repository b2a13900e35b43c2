/*
 * Compares easing curves with values worked out from their formulas, then checks the two ends of
 * each curve in the enumeration. The first test allows for rounding, while the second asks for
 * exactly 0 and 1.
 */
#include "runtime/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

TEST(EaseTest, CurvesAtChosenPoints) {
  struct Case {
    const char* name;
    rt::Ease ease;
    double p, expected;
  };
  // Middle of the second bounce, about 0.545. At 0.5 the curve gives 7.5625 * 0.04545 * 0.04545 +
  // 0.75 = 0.765625.
  const double b = 1.5 / 2.75;
  // An In curve is its Out curve turned round, 1 - out(1 - p), so bounceIn at 0.1 is worked out
  // from 0.9 and gives 0.011875. Elastic curves are shifted by a quarter period, 0.3 / 4 = 0.075.
  // The same shift turns the sine into a negative cosine in the rows with periods 12 and 15, where
  // an amplitude below 1 counts as 1.
  const Case cases[] = {
      {"linear", rt::ease::linear, 0.3, 0.3},
      {"default", rt::Ease{}, 0.5, 0.75},
      {"quadIn", rt::ease::quadIn, 0.5, 0.25},
      {"quadInOut", rt::ease::quadInOut, 0.25, 0.125},
      {"cubicOut", rt::ease::cubicOut, 0.5, 0.875},
      {"cubicInOut", rt::ease::cubicInOut, 0.75, 0.9375},
      {"quartIn", rt::ease::quartIn, 0.5, 0.0625},
      {"quartOut", rt::ease::quartOut, 0.5, 0.9375},
      {"quintIn", rt::ease::quintIn, 0.5, 1.0 / 32},
      {"quintOut", rt::ease::quintOut, 0.5, 1 - 1.0 / 32},
      {"sineIn", rt::ease::sineIn, 0.5, 1 - std::cos(pi / 4)},
      {"sineOut", rt::ease::sineOut, 0.5, std::sin(pi / 4)},
      {"sineInOut", rt::ease::sineInOut, 0.25, (1 - std::cos(pi / 4)) / 2},
      {"expoIn", rt::ease::expoIn, 0.5, 1.0 / 32},
      {"expoOut", rt::ease::expoOut, 0.5, 1 - 1.0 / 32},
      {"expoInOut", rt::ease::expoInOut, 0.25, 1.0 / 64},
      {"circIn", rt::ease::circIn, 0.5, 1 - std::sqrt(0.75)},
      {"circOut", rt::ease::circOut, 0.5, std::sqrt(0.75)},
      {"backIn", rt::ease::backIn, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {"backOut", rt::ease::backOut, 0.5, 1 + 0.25 * (2.70158 * -0.5 + 1.70158)},
      {"bounceOut", rt::ease::bounceOut, 0.5, 7.5625 * (0.5 - b) * (0.5 - b) + 0.75},
      {"bounceIn", rt::ease::bounceIn, 0.1,
       1 - (7.5625 * (0.9 - 2.25 / 2.75) * (0.9 - 2.25 / 2.75) + 0.9375)},
      {"elasticOut(1, 0.3)", rt::ease::elasticOut(1, 0.3), 0.1,
       1 + std::pow(2, -1) * std::sin((0.1 - 0.075) * 2 * pi / 0.3)},
      {"elasticOut default", rt::ease::elasticOut, 0.37,
       1 + std::pow(2, -3.7) * std::sin((0.37 - 0.075) * 2 * pi / 0.3)},
      {"elasticOut(0, 12)", rt::ease::elasticOut(0, 12), 0.5,
       1 - std::pow(2, -5) * std::cos(2 * pi * 0.5 / 12)},
      {"elasticOut(0.5, 15) counts as 1", rt::ease::elasticOut(0.5, 15), 0.2,
       1 - std::pow(2, -2) * std::cos(2 * pi * 0.2 / 15)},
      {"elasticIn(1, 0.3)", rt::ease::elasticIn(1, 0.3), 0.9,
       -std::pow(2, -1) * std::sin((-0.1 - 0.075) * 2 * pi / 0.3)},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(c.ease(c.p), c.expected, 1e-12) << c.name << " at " << c.p;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
  using C = rt::Ease::Curve;
  // Goes through the curves by number, so ElasticOut has to stay the last one and the values have
  // to run on from 0 without gaps.
  for (int i = 0; i <= static_cast<int>(C::ElasticOut); ++i) {
    const rt::Ease ease(static_cast<C>(i), 1, 0.3);
    // Exact on purpose: the bare exponential 2^(10(p - 1)) would start at 1/1024 instead of 0.
    EXPECT_EQ(ease(0), 0) << i;
    EXPECT_EQ(ease(1), 1) << i;
  }
}

}  // namespace
