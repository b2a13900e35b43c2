#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace rt {

class ImagePool;

// One live particle: plain state that initializers set once and actions change every update.
// Positions are in the renderer's space; angles are radians, clockwise on screen (+x toward +y).
struct Particle {
  double x = 0, y = 0;
  double vx = 0, vy = 0;
  double rotation = 0;
  double angularVelocity = 0;
  double scale = 1;
  double alpha = 1;
  std::uint32_t color = 0xFFFFFFFF;  // 0xAARRGGBB, multiplied into the image
  double age = 0;
  double lifetime = 0;
  double energy = 1;
  bool dead = false;

  std::shared_ptr<DisplayObject> image;
  // Where the image goes back when the particle dies; it is simply dropped once the pool is gone.
  std::weak_ptr<ImagePool> imagePool;
  std::size_t imageClass = 0;
};

}  // namespace rt
