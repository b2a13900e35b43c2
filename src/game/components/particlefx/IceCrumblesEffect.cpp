/*
 * Sets up one burst of 20 crumbs that leave at 50 to 200 units a second and live 0.7 s at most,
 * with CartoonMotion moving them.
 */
#include "components/particlefx/IceCrumblesEffect.h"

#include "components/particlefx/CartoonMotion.h"
#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/RingZone.h"
#include "runtime/particles/Velocity.h"

IceCrumblesEffect::IceCrumblesEffect() {
  setCounter(std::make_shared<rt::Burst>(20));
  addInitializer(ParticleImages::ice(70));
  addInitializer(std::make_shared<rt::Lifetime>(0.4, 0.7));
  addInitializer(std::make_shared<rt::ScaleInit>(1, 1.5));
  addInitializer(
      std::make_shared<rt::Velocity>(std::make_shared<rt::RingZone>(rt::Point{0, 0}, 200, 50)));
  addInitializer(std::make_shared<rt::AngularVelocityInit>(0, 3));
  // 1.5 matches the top of the ScaleInit range; true adds the fall.
  CartoonMotion::add(*this, 1.5, true);
}
