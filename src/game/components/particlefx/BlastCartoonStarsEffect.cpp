/*
 * Registers one burst of stars with speeds from 60 to 160 in every direction, and keeps hold of
 * two of its ranges so that the owner can adjust them.
 */
#include "components/particlefx/BlastCartoonStarsEffect.h"

#include "components/particlefx/CartoonMotion.h"
#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/RingZone.h"
#include "runtime/particles/Velocity.h"

BlastCartoonStarsEffect::BlastCartoonStarsEffect()
    : lifeTime(std::make_shared<rt::Lifetime>(0.9, 1.8)),
      scaleInit(std::make_shared<rt::ScaleInit>(0.2, 0.6)) {
  setCounter(std::make_shared<rt::Burst>(35));
  addInitializer(ParticleImages::stars(70));
  addInitializer(lifeTime);
  addInitializer(scaleInit);
  addInitializer(std::make_shared<rt::AlphaInit>(0.85, 1));
  addInitializer(
      std::make_shared<rt::Velocity>(std::make_shared<rt::RingZone>(rt::Point{0, 0}, 160, 60)));
  addInitializer(std::make_shared<rt::AngularVelocityInit>(0, 3));
  // False leaves out the Accelerate action, so nothing pulls these stars down.
  CartoonMotion::add(*this, 0.6, false);
}
