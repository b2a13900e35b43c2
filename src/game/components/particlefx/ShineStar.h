#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// A twinkling star laid by the shine spray: a container holding a new "tools.star_shine_view"
// picture that shows one of its stars "star_0" to "star_3", picked at random. Promises:
// - made through rt::create; from then on it shrinks to 0.4 and back to 1 over 3 s each way
//   (sine in-out), turning to a new random angle each way, for ever;
// - reset stops it for good and empties it; the empty container stays where it is.
class ShineStar : public rt::Container, public rt::TwoStep {
 public:
  explicit ShineStar(rt::CreateKey);

  const char* className() const override { return "ShineStar"; }

  void reset();

 private:
  void init() override;
  void shrink();
  void grow();

  bool resetting_ = false;
  // The turn of the growing half, drawn with the shrinking one's.
  double nextTurn_ = 0;
};
