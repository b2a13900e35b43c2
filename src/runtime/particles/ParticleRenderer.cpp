/*
 * Mirrors the particles of its emitters as display children. Adding an emitter shows its current
 * particles and then places them; showing also records the pool an image came from, which
 * childLook later asks for the image's look. The emitter's weak link back to its renderer and the
 * emitter list here are changed together.
 */
#include "runtime/particles/ParticleRenderer.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

#include "runtime/lifetime/Self.h"

namespace rt {

namespace {
// Takes one byte as a fraction: 0x80 in the chosen position gives 128 / 255, about 0.502.
double channel(std::uint32_t argb, int shift) {
  return static_cast<double>((argb >> shift) & 0xFF) / 255.0;
}
}  // namespace

void ParticleRenderer::addEmitter(const std::shared_ptr<Emitter>& emitter) {
  if (!emitter) return;
  if (std::find(emitters_.begin(), emitters_.end(), emitter) != emitters_.end()) return;
  // The old renderer must let go before the link is set below, since removeEmitter clears that
  // link.
  if (const auto other = emitter->renderer_.lock()) other->removeEmitter(emitter);
  emitters_.push_back(emitter);
  emitter->renderer_ = rt::self(this);
  for (const auto& p : emitter->particles_)
    show(p);
  place(*emitter);
}

void ParticleRenderer::removeEmitter(const std::shared_ptr<Emitter>& emitter) {
  const auto it = std::find(emitters_.begin(), emitters_.end(), emitter);
  if (it == emitters_.end()) return;
  for (const auto& p : emitter->particles_)
    hide(p);
  emitter->renderer_.reset();
  // Erased last, because the argument may refer to this very element of the list.
  emitters_.erase(it);
}

void ParticleRenderer::show(const Particle& particle) {
  if (!particle.image) return;
  addChild(particle.image);
  const auto pool = particle.imagePool.lock();
  if (!pool) return;
  // Dead pools are swept out whenever a pooled image is shown, so the list does not grow as pools
  // come and go.
  std::erase_if(pools_, [](const std::weak_ptr<ImagePool>& p) { return p.expired(); });
  if (std::none_of(pools_.begin(), pools_.end(),
                   [&](const std::weak_ptr<ImagePool>& p) { return p.lock() == pool; }))
    pools_.push_back(pool);
}

std::uint64_t ParticleRenderer::childLook(const DisplayObject& child) const {
  // Zero means that a pool does not vouch for the child, so the search goes on to the next.
  for (const auto& p : pools_)
    if (const auto pool = p.lock())
      if (const std::uint64_t look = pool->lookOf(child)) return look;
  return 0;
}

void ParticleRenderer::hide(const Particle& particle) {
  if (particle.image) removeChild(particle.image.get());
}

void ParticleRenderer::place(const Emitter& emitter) {
  constexpr double kDegrees = 180 / std::numbers::pi;
  for (const auto& p : emitter.particles_) {
    if (!p.image) continue;
    DisplayObject& image = *p.image;
    image.setPosition(p.x, p.y);
    // The display takes degrees while particles hold radians: pi / 2 becomes 90.
    image.setRotation(p.rotation * kDegrees);
    image.setScale(p.scale);
    image.setAlpha(p.alpha * channel(p.color, 24));
    image.setColorMultiplier(channel(p.color, 16), channel(p.color, 8), channel(p.color, 0));
  }
}

}  // namespace rt
