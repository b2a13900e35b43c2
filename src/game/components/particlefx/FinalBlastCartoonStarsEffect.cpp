#include "components/particlefx/FinalBlastCartoonStarsEffect.h"

#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/ScaleByEnergy.h"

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
  addAction(std::make_shared<rt::Age>(rt::Age::Ease::CubicIn));
  addAction(std::make_shared<rt::Move>());
  addAction(std::make_shared<rt::Spin>());
  addAction(std::make_shared<rt::RandomDrift>(70, 70));
  addAction(std::make_shared<rt::LinearDrag>(0.5));
  addAction(std::make_shared<rt::Accelerate>(0, 200));
  addAction(std::make_shared<rt::ScaleByEnergy>(1, 0));
}
