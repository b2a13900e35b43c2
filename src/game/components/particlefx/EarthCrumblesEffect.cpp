/*
 * Builds a short burst of 6 crumbs that live 0.4 s at most. The actions are listed here instead of
 * coming from CartoonMotion, because this set has neither the random drift nor the fall.
 */
#include "components/particlefx/EarthCrumblesEffect.h"

#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/ScaleByEnergy.h"
#include "runtime/particles/SectorZone.h"
#include "runtime/particles/Velocity.h"

EarthCrumblesEffect::EarthCrumblesEffect() {
  setCounter(std::make_shared<rt::Burst>(6));
  addInitializer(ParticleImages::earth(70));
  addInitializer(std::make_shared<rt::Lifetime>(0.2, 0.4));
  addInitializer(std::make_shared<rt::ScaleInit>(1, 1.5));
  // −180 rad is taken as it stands; the zone raises it by whole turns to −4.071.
  addInitializer(std::make_shared<rt::Velocity>(
      std::make_shared<rt::SectorZone>(rt::Point{0, 0}, 160, 10, -180, 0)));
  addInitializer(std::make_shared<rt::AngularVelocityInit>(0, 3));
  addAction(std::make_shared<rt::Age>(rt::Age::Ease::CubicIn));
  addAction(std::make_shared<rt::Move>());
  addAction(std::make_shared<rt::Spin>());
  addAction(std::make_shared<rt::LinearDrag>(0.5));
  // Shrinking starts from 1.5, the top of the ScaleInit range above; change the two together.
  addAction(std::make_shared<rt::ScaleByEnergy>(1.5, 0));
}
