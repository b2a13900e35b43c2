/*
 * Folds multipliers and tints into a keep and an offset per channel, composes them from the root
 * down, and clamps only when a colour is finally converted.
 */
#include "runtime/render/detail/ColorTint.h"

#include <algorithm>

namespace rt {

namespace {
double channel(std::uint32_t rgb, int shift) {
  return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
}
}  // namespace

ColorTint ColorTint::of(const ColorMultiplier& m, const Tint& t) {
  // At amount 0.25 a multiplier of 0.5 keeps 0.375, and a tint channel of 255 adds 0.25.
  const double amount = std::clamp(t.amount, 0.0, 1.0);
  const double keep = 1 - amount;
  return {m.r * keep,
          m.g * keep,
          m.b * keep,
          channel(t.color, 16) * amount,
          channel(t.color, 8) * amount,
          channel(t.color, 0) * amount};
}

ColorTint ColorTint::after(const ColorTint& inner) const {
  // The outer keep also scales the inner offset, so the order matters.
  return {keepR * inner.keepR, keepG * inner.keepG, keepB * inner.keepB,
          keepR * inner.r + r, keepG * inner.g + g, keepB * inner.b + b};
}

void ColorTint::apply(std::uint32_t rgb, double& red, double& green, double& blue) const {
  red = std::clamp(channel(rgb, 16) * keepR + r, 0.0, 1.0);
  green = std::clamp(channel(rgb, 8) * keepG + g, 0.0, 1.0);
  blue = std::clamp(channel(rgb, 0) * keepB + b, 0.0, 1.0);
}

}  // namespace rt
