#pragma once

#include <cstddef>
#include <memory>

#include "runtime/particles/ImageClasses.h"

// The presets' particle pictures, made through the art factory and pooled, the pool filled with
// `prefill` images up front so that a burst makes no display objects while it plays.
namespace ParticleImages {

// Orange, blue and yellow stars, yellow twice as often.
std::shared_ptr<rt::ImageClasses> stars(std::size_t prefill);
// Large, medium and small ice crumbs, small twice as often.
std::shared_ptr<rt::ImageClasses> ice(std::size_t prefill);
// Large, medium and small earth crumbs, small twice as often.
std::shared_ptr<rt::ImageClasses> earth(std::size_t prefill);
// The one picture of `key`.
std::shared_ptr<rt::ImageClasses> single(const char* key, std::size_t prefill);

}  // namespace ParticleImages
