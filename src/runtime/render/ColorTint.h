#pragma once

#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt {

// The colour change of one or more nested tints: channel' = channel·keep + offset, on
// straight (not premultiplied) colour. Composing tints keeps that form, so one value carries
// every tint from the root down.
struct ColorTint {
  double keep = 1;
  double r = 0, g = 0, b = 0;

  static ColorTint of(const Tint& t);
  bool none() const { return keep == 1; }
  // This tint applied after `inner` (inner belongs to a descendant).
  ColorTint after(const ColorTint& inner) const;
  // A 0xRRGGBB colour as 0..1 channels, tinted.
  void apply(std::uint32_t rgb, double& red, double& green, double& blue) const;
};

}  // namespace rt
