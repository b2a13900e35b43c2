#pragma once

#include <limits>

namespace rt::anim {

// Times within this of each other count as equal: sixty steps of 1/60 s make one second.
inline constexpr double kEpsilon = 1e-9;
inline constexpr double kForever = std::numeric_limits<double>::infinity();

}  // namespace rt::anim
