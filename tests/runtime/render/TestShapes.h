/*
 * Builds shapes of one filled path for render tests and reads the colour out of finished pixels.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

// Small building blocks for render scenes.
inline std::shared_ptr<rt::Shape> box(double x, double y, double w, double h, std::uint32_t rgb,
                                      double opacity = 1) {
  auto s = rt::make<rt::Shape>();
  s->addPath().rect(x, y, w, h).fill = rt::Paint::solid(rgb, opacity);
  return s;
}

inline std::shared_ptr<rt::Shape> disc(double cx, double cy, double r, std::uint32_t rgb) {
  auto s = rt::make<rt::Shape>();
  s->addPath().circle(cx, cy, r).fill = rt::Paint::solid(rgb);
  return s;
}

// Straight 0xRRGGBB of an opaque premultiplied pixel.
inline std::uint32_t rgbOf(std::uint32_t pixel) {
  // Dropping the alpha byte is enough only at full alpha, where premultiplied and straight
  // channels are equal; at half alpha 0xFF would read as about 0x80.
  return pixel & 0xFFFFFF;
}
