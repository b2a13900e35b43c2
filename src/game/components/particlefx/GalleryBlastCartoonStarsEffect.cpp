/*
 * Builds a fast, short-lived burst with its own action list: no drift, no fall and a weaker drag
 * than the other bursts. Even without drag no star gets farther than 300 × 0.65 = 195 units.
 */
#include "components/particlefx/GalleryBlastCartoonStarsEffect.h"

#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/RingZone.h"
#include "runtime/particles/ScaleByEnergy.h"
#include "runtime/particles/Velocity.h"

GalleryBlastCartoonStarsEffect::GalleryBlastCartoonStarsEffect() {
  setCounter(std::make_shared<rt::Burst>(40));
  addInitializer(ParticleImages::stars(120));
  addInitializer(std::make_shared<rt::Lifetime>(0.3, 0.65));
  addInitializer(std::make_shared<rt::ScaleInit>(0.2, 0.6));
  addInitializer(
      std::make_shared<rt::Velocity>(std::make_shared<rt::RingZone>(rt::Point{0, 0}, 300, 200)));
  // 359 radians, kept as they stand: over so many turns every orientation is as likely.
  addInitializer(std::make_shared<rt::RotationInit>(0, 359));
  // There is no Spin action and no angular velocity, so each star keeps the orientation it started
  // with.
  addAction(std::make_shared<rt::Age>(rt::Age::Ease::CubicIn));
  addAction(std::make_shared<rt::Move>());
  addAction(std::make_shared<rt::LinearDrag>(0.2));
  addAction(std::make_shared<rt::ScaleByEnergy>(0.6, 0));
}
