#include "components/particlefx/FinalBlastCartoonStarsEffect.h"

#include "components/particlefx/CartoonMotion.h"
#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Burst.h"

// No velocity and no start area: the stars start still, wherever the user's start-position
// initializer spreads them.
FinalBlastCartoonStarsEffect::FinalBlastCartoonStarsEffect()
    : lifeTime(std::make_shared<rt::Lifetime>(0.9, 1.8)) {
  setCounter(std::make_shared<rt::Burst>(70));
  addInitializer(ParticleImages::stars(70));
  addInitializer(lifeTime);
  addInitializer(std::make_shared<rt::ScaleInit>(1, 1.5));
  addInitializer(std::make_shared<rt::AlphaInit>(0.85, 1));
  addInitializer(std::make_shared<rt::AngularVelocityInit>(0, 3));
  CartoonMotion::add(*this, 1, true);
}
