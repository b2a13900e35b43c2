#include "runtime/particles/Steady.h"

#include <cmath>

namespace rt {

namespace {
// Sums of frame times miss whole numbers by rounding (60 × 1/60 < 1), which would drop a particle.
constexpr double kRoundingSlack = 1e-9;
}  // namespace

std::size_t Steady::startCount() {
  owed_ = 0;
  return 0;
}

std::size_t Steady::updateCount(double seconds) {
  if (!(rate_ > 0) || !(seconds > 0)) return 0;
  owed_ += rate_ * seconds;
  const double whole = std::floor(owed_ + kRoundingSlack);
  owed_ -= whole;
  return static_cast<std::size_t>(whole);
}

}  // namespace rt
