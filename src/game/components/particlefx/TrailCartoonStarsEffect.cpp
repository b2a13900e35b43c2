/*
 * Runs one emitter in two modes that share picture, ageing, movement and shrinking. Each mode owns
 * a counter, a lifetime and a velocity, made once in the constructor and swapped in on each
 * switch; the blast also has two actions of its own. The colour is separate and survives a switch.
 */
#include "components/particlefx/TrailCartoonStarsEffect.h"

#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/RingZone.h"
#include "runtime/particles/ScaleByEnergy.h"

namespace {

std::shared_ptr<rt::Velocity> ringVelocity(double outer, double inner) {
  return std::make_shared<rt::Velocity>(
      std::make_shared<rt::RingZone>(rt::Point{0, 0}, outer, inner));
}

}  // namespace

TrailCartoonStarsEffect::TrailCartoonStarsEffect()
    : steadyCounter_(std::make_shared<rt::Steady>(50)),
      steadyLifetime_(std::make_shared<rt::Lifetime>(0.1, 0.3)),
      steadyVelocity_(ringVelocity(100, 60)),
      blastCounter_(std::make_shared<rt::Burst>(30)),
      blastLifetime_(std::make_shared<rt::Lifetime>(0.7, 1.2)),
      blastVelocity_(ringVelocity(200, 120)),
      blastDrag_(std::make_shared<rt::LinearDrag>(0.5)),
      blastFall_(std::make_shared<rt::Accelerate>(0, 200)) {
  addInitializer(ParticleImages::single("fx.gray_star", 120));
  addAction(std::make_shared<rt::Age>(rt::Age::Ease::Linear));
  addAction(std::make_shared<rt::Move>());
  addAction(std::make_shared<rt::LinearDrag>(0.5));
  addAction(std::make_shared<rt::ScaleByEnergy>(0.6, 0));
}

// stop comes first, so that no star of the old mode lives on under the new actions. The two
// removals also run when no blast came before.
void TrailCartoonStarsEffect::doSteady() {
  stop();
  setCounter(steadyCounter_);
  removeAction(blastDrag_);
  removeAction(blastFall_);
  swapMotion(steadyLifetime_, steadyVelocity_);
  start();
}

void TrailCartoonStarsEffect::doBlast() {
  stop();
  setCounter(blastCounter_);
  swapMotion(blastLifetime_, blastVelocity_);
  // This comes on top of the constructor's drag of 0.5, so blast stars are slowed by both.
  addAction(blastDrag_);
  addAction(blastFall_);
  start();
}

void TrailCartoonStarsEffect::setColor(std::uint32_t color1, std::uint32_t color2) {
  // A later colour replaces the earlier one rather than piling up initializers that overwrite
  // each other.
  removeInitializer(color_);
  // Stored so that the next call can remove it; before the first call color_ is null.
  color_ = std::make_shared<rt::ColorInit>(color1, color2);
  addInitializer(color_);
}

// Takes out both modes' pairs without asking which is active, so exactly one lifetime and one
// velocity remain, even when the same mode is chosen twice.
void TrailCartoonStarsEffect::swapMotion(const std::shared_ptr<rt::Lifetime>& lifetime,
                                         const std::shared_ptr<rt::Velocity>& velocity) {
  for (const auto& old : {steadyLifetime_, blastLifetime_})
    removeInitializer(old);
  for (const auto& old : {steadyVelocity_, blastVelocity_})
    removeInitializer(old);
  addInitializer(lifetime);
  addInitializer(velocity);
}
