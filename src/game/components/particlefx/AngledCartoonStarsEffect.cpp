/*
 * Sets up the whole effect in the constructor: a single burst of 20 stars gets its start speed and
 * angle from a sector, and CartoonMotion then takes over the movement.
 */
#include "components/particlefx/AngledCartoonStarsEffect.h"

#include "components/particlefx/CartoonMotion.h"
#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/SectorZone.h"
#include "runtime/particles/Velocity.h"

AngledCartoonStarsEffect::AngledCartoonStarsEffect() {
  setCounter(std::make_shared<rt::Burst>(20));
  // 70 is only the size of the prepared image pool; the Burst above sets the star count.
  addInitializer(ParticleImages::stars(70));
  addInitializer(std::make_shared<rt::Lifetime>(0.9, 1.8));
  addInitializer(std::make_shared<rt::ScaleInit>(0.2, 0.6));
  addInitializer(std::make_shared<rt::AlphaInit>(0.85, 1));
  // −160 rad is taken as it stands; the zone raises it by whole turns to −2.920.
  addInitializer(std::make_shared<rt::Velocity>(
      std::make_shared<rt::SectorZone>(rt::Point{0, 0}, 200, 120, -160, 0)));
  addInitializer(std::make_shared<rt::AngularVelocityInit>(0, 3));
  CartoonMotion::add(*this, 0.6, true);
}
