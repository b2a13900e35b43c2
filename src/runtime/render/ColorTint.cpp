/*
 * Reduces a tint to one factor and one offset a channel, so nested tints fold into a single value
 * before any colour is touched.
 */
#include "runtime/render/ColorTint.h"

#include <algorithm>

namespace rt {

namespace {
double channel(std::uint32_t rgb, int shift) {
  return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
}
}  // namespace

ColorTint ColorTint::of(const Tint& t) {
  const double amount = std::clamp(t.amount, 0.0, 1.0);
  if (amount == 0) return {};
  return {1 - amount, channel(t.color, 16) * amount, channel(t.color, 8) * amount,
          channel(t.color, 0) * amount};
}

// Half red {0.5, 0.5, 0, 0} inside half black {0.5, 0, 0, 0} gives {0.25, 0.25, 0, 0}.
ColorTint ColorTint::after(const ColorTint& inner) const {
  return {keep * inner.keep, keep * inner.r + r, keep * inner.g + g, keep * inner.b + b};
}

void ColorTint::apply(std::uint32_t rgb, double& red, double& green, double& blue) const {
  red = channel(rgb, 16) * keep + r;
  green = channel(rgb, 8) * keep + g;
  blue = channel(rgb, 0) * keep + b;
}

}  // namespace rt
