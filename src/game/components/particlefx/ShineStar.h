#pragma once

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// A twinkling star the shine component lays on the pony. Promises:
// - made through rt::create(); it shows one of its picture's four stars, picked at random, and
//   from then on shrinks and turns, then grows and turns back, 3 s each way, for ever;
// - reset() stops it for good and empties it; the empty container stays where it is.
class ShineStar : public rt::Container, public rt::TwoStep {
 public:
  static constexpr int STARS = 4;
  static constexpr double HALF_CYCLE = 3;

  explicit ShineStar(rt::CreateKey);

  const char* className() const override { return "ShineStar"; }
  void reset();

 private:
  void init() override;
  void twinkle();

  bool resetting = false;
};
