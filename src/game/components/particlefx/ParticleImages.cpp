/*
 * Turns art keys into pooled image sources for the emitters. Each call builds a new pool, so two
 * emitters never share one.
 */
#include "components/particlefx/ParticleImages.h"

#include "mobile/utils/AssetFactory.h"

namespace ParticleImages {

namespace {

// The weights add up to 4, so the first two pictures get a quarter each and the third a half: of
// 20 crumbs about 10 show the third.
std::shared_ptr<rt::ImageClasses> weighted(const char* first, const char* second, const char* third,
                                           std::size_t prefill) {
  return std::make_shared<rt::ImageClasses>(
      std::vector<rt::WeightedArt>{{AssetFactory::getClass(first), 1},
                                   {AssetFactory::getClass(second), 1},
                                   {AssetFactory::getClass(third), 2}},
      prefill);
}

}  // namespace

std::shared_ptr<rt::ImageClasses> stars(std::size_t prefill) {
  return weighted("fx.orange_star", "fx.blue_star", "fx.yellow_star", prefill);
}

std::shared_ptr<rt::ImageClasses> ice(std::size_t prefill) {
  return weighted("fx.large_ice", "fx.medium_ice", "fx.small_ice", prefill);
}

std::shared_ptr<rt::ImageClasses> earth(std::size_t prefill) {
  return weighted("fx.large_earth", "fx.medium_earth", "fx.small_earth", prefill);
}

// A prefill of 0, as Snowfall passes, prepares no images up front.
std::shared_ptr<rt::ImageClasses> single(const char* key, std::size_t prefill) {
  return std::make_shared<rt::ImageClasses>(
      std::vector<rt::WeightedArt>{{AssetFactory::getClass(key), 1}}, prefill);
}

}  // namespace ParticleImages
