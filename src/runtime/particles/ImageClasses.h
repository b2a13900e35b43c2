#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/ArtClass.h"
#include "runtime/particles/Initializer.h"
#include "runtime/particles/detail/ImagePool.h"

namespace rt {

struct WeightedClass {
  std::string className;
  double weight = 1;
};

struct WeightedArt {
  std::shared_ptr<const ArtClass> art;
  double weight = 1;
};

// Gives each new particle an image of one of the art classes, picked by weight, from a pool the
// image returns to when the particle dies. A pre-fill of n makes n images up front, shared out
// among the classes by weight, so the first bursts make none.
class ImageClasses : public Initializer {
 public:
  ImageClasses(std::vector<WeightedClass> classes, ImageFactory factory, std::size_t prefill = 0);
  // Images made by the art classes themselves (the game's art by key, for instance).
  explicit ImageClasses(std::vector<WeightedArt> classes, std::size_t prefill = 0);

  void initialize(const Emitter& emitter, Particle& particle) override;

  const ImagePool& pool() const { return *pool_; }

 private:
  std::vector<double> cumulative_;
  std::shared_ptr<ImagePool> pool_;
};

}  // namespace rt
