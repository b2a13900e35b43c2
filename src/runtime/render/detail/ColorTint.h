#pragma once

#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt {

// The colour change of one or more nested colour multipliers and tints: channel' =
// channel·keep + offset, per channel, on straight (not premultiplied) colour. Composing them
// keeps that form, so one value carries every change from the root down.
struct ColorTint {
  double keepR = 1, keepG = 1, keepB = 1;
  double r = 0, g = 0, b = 0;

  // The multiplier first, then the tint.
  static ColorTint of(const ColorMultiplier& m, const Tint& t);
  bool none() const { return keepR == 1 && keepG == 1 && keepB == 1 && r == 0 && g == 0 && b == 0; }
  // The same keep on every channel: a tint without a multiplier.
  bool uniform() const { return keepR == keepG && keepG == keepB; }
  // This tint applied after `inner` (inner belongs to a descendant).
  ColorTint after(const ColorTint& inner) const;
  // A 0xRRGGBB colour as 0..1 channels, tinted.
  void apply(std::uint32_t rgb, double& red, double& green, double& blue) const;
};

}  // namespace rt
