/*
 * Fills particles with pooled images chosen by weight. Construction turns the weights into running
 * totals and shares the pre-fill among the classes; each initialize then draws a number below the
 * grand total and finds its class in those totals. The same index names the class in both the
 * totals and the pool, so the two lists must stay in the same order.
 */
#include "runtime/particles/ImageClasses.h"

#include <cmath>
#include <stdexcept>

#include "runtime/particles/Particle.h"
#include "runtime/particles/detail/ParticleRandom.h"

namespace rt {

namespace {

std::vector<std::string> namesOf(const std::vector<WeightedClass>& classes) {
  std::vector<std::string> names;
  for (const auto& c : classes)
    names.push_back(c.className);
  return names;
}

std::vector<WeightedClass> byName(const std::vector<WeightedArt>& classes) {
  std::vector<WeightedClass> out;
  for (const auto& c : classes) {
    if (!c.art) throw std::invalid_argument("particle images need an art class, not none");
    out.push_back({c.art->name(), c.weight});
  }
  return out;
}

ImageFactory artFactory(std::vector<WeightedArt> classes) {
  return [classes = std::move(classes)](const std::string& name) -> std::shared_ptr<DisplayObject> {
    for (const auto& c : classes)
      if (c.art->name() == name) return c.art->create();
    return nullptr;
  };
}

}  // namespace

// The list is copied into both arguments, not moved: their evaluation order is unspecified, so a
// move could empty it before the other call reads it.
ImageClasses::ImageClasses(std::vector<WeightedArt> classes, std::size_t prefill)
    : ImageClasses(byName(classes), artFactory(classes), prefill) {}

ImageClasses::ImageClasses(std::vector<WeightedClass> classes, ImageFactory factory,
                           std::size_t prefill)
    : pool_(std::make_shared<ImagePool>(namesOf(classes), std::move(factory))) {
  double total = 0;
  for (const auto& c : classes) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(c.weight >= 0))
      throw std::invalid_argument("particle image weights must not be negative");
    total += c.weight;
    cumulative_.push_back(total);
  }
  if (!(total > 0)) throw std::invalid_argument("particle images need a class of positive weight");
  // Shares by running totals, so the counts add up to the pre-fill exactly.
  std::size_t given = 0;
  // Weights 1 and 3 with a pre-fill of 10 give floor(2.5) = 2, then 10 - 2 = 8. The 1e-9 keeps a
  // quotient just under a whole number from losing an image.
  for (std::size_t i = 0; i < cumulative_.size(); ++i) {
    const auto upTo = static_cast<std::size_t>(
        std::floor(static_cast<double>(prefill) * cumulative_[i] / total + 1e-9));
    pool_->fill(i, upTo - given);
    given = upTo;
  }
}

void ImageClasses::initialize(const Emitter&, Particle& particle) {
  const double pick = particleRandom(0, cumulative_.back());
  std::size_t index = 0;
  // With totals 1 and 4, a pick of 0.5 stays at class 0 and a pick of 1 moves to class 1. Because
  // equality moves on, a class of weight zero is passed over.
  while (index + 1 < cumulative_.size() && pick >= cumulative_[index])
    ++index;
  // An image already held goes back first, while imageClass still names its class in the old pool.
  if (auto old = particle.imagePool.lock())
    old->give(particle.imageClass, std::move(particle.image));
  particle.image = pool_->take(index);
  particle.imagePool = pool_;
  particle.imageClass = index;
}

}  // namespace rt
