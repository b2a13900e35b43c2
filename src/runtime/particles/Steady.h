#pragma once

#include <cstddef>

#include "runtime/particles/Counter.h"

namespace rt {

// rate particles a second while the emitter runs. Fractions carry over from update to update, so
// 50 a second at 60 updates a second gives 50 particles a second, not 0 or 60; a start begins
// the count afresh.
class Steady : public Counter {
 public:
  explicit Steady(double perSecond) : rate_(perSecond) {}

  double rate() const { return rate_; }
  void setRate(double perSecond) { rate_ = perSecond; }

  std::size_t startCount() override;
  std::size_t updateCount(double seconds) override;

 private:
  double rate_;
  double owed_ = 0;
};

}  // namespace rt
