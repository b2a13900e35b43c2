/*
 * Checks what single actions do to a particle, using a burst of one that is stepped by hand so the
 * results can be worked out exactly. oneParticle adds the actions in the order given and then
 * starts the emitter, and an update runs them in that order. With a life of one second, the time
 * passed is also the share of life used up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ParticleFixture.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/DeathZone.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/RectangleZone.h"
#include "runtime/particles/ScaleByEnergy.h"

namespace {

using ActionTest = ParticleTest;

// One particle living a second, moving at (100, −40), with the given actions in order.
std::shared_ptr<rt::Emitter> oneParticle(
    std::initializer_list<std::shared_ptr<rt::Action>> actions) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(1));
  e->addInitializer(std::make_shared<rt::Lifetime>(1));
  e->addInitializer(std::make_shared<rt::RangeInit<&rt::Particle::vx>>(100));
  e->addInitializer(std::make_shared<rt::RangeInit<&rt::Particle::vy>>(-40));
  for (const auto& a : actions)
    e->addAction(a);
  e->start();
  return e;
}

TEST_F(ActionTest, EnergyFollowsItsEaseAndTheParticleDiesAtTheEnd) {
  struct Case {
    rt::Age::Ease ease;
    double energies[3];
  };
  // CubicIn leaves 1 − t³: after a quarter of the life 1 − 0.25³ = 1 − 0.015625, then 1 − 0.5³ and
  // 1 − 0.75³.
  const Case cases[] = {{rt::Age::Ease::CubicIn, {1 - 0.015625, 1 - 0.125, 1 - 0.421875}},
                        {rt::Age::Ease::Linear, {0.75, 0.5, 0.25}}};
  for (const auto& c : cases) {
    auto e = oneParticle({std::make_shared<rt::Age>(c.ease)});
    for (double energy : c.energies) {
      e->update(0.25);
      ASSERT_EQ(e->particles().size(), 1u);
      EXPECT_DOUBLE_EQ(e->particles().front().energy, energy);
    }
    // The age now equals the lifetime exactly, and the particle goes in this same update.
    e->update(0.25);
    EXPECT_TRUE(e->particles().empty());
  }
}

TEST_F(ActionTest, ScaleByEnergyOverridesInitialScale) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(1));
  e->addInitializer(std::make_shared<rt::Lifetime>(1));
  e->addInitializer(std::make_shared<rt::ScaleInit>(0.2));
  e->addAction(std::make_shared<rt::Age>(rt::Age::Ease::CubicIn));
  e->addAction(std::make_shared<rt::ScaleByEnergy>(1.5, 0.5));
  e->start();
  // Actions do not run at the start, so the initializer's scale holds until the first update.
  EXPECT_DOUBLE_EQ(e->particles().front().scale, 0.2);
  for (double energy : {1 - 0.015625, 1 - 0.125, 1 - 0.421875}) {
    e->update(0.25);
    EXPECT_DOUBLE_EQ(e->particles().front().scale, 0.5 + 1.0 * energy);
  }
}

TEST_F(ActionTest, LinearDragShrinksVelocityInProportion) {
  auto e = oneParticle({std::make_shared<rt::LinearDrag>(0.5)});
  // A step keeps 1 − 0.5 · 0.25 = 0.875 of the velocity, and steps multiply: 0.875² = 0.765625.
  for (double keep : {0.875, 0.765625, 0.669921875}) {
    e->update(0.25);
    EXPECT_DOUBLE_EQ(e->particles().front().vx, 100 * keep);
    EXPECT_DOUBLE_EQ(e->particles().front().vy, -40 * keep);
  }
}

TEST_F(ActionTest, LinearDragNeverReversesVelocity) {
  // 5 · 0.5 = 2.5 is more than the whole velocity, so the factor stops at 0 instead of becoming
  // −1.5.
  auto e = oneParticle({std::make_shared<rt::LinearDrag>(5)});
  e->update(0.5);
  EXPECT_EQ(e->particles().front().vx, 0);
  EXPECT_EQ(e->particles().front().vy, 0);
}

TEST_F(ActionTest, MoveAccelerateAndSpin) {
  auto e = oneParticle({std::make_shared<rt::Accelerate>(0, 200), std::make_shared<rt::Move>(),
                        std::make_shared<rt::Spin>()});
  e->update(0.5);
  const auto& p = e->particles().front();
  // Accelerate comes first, so vy = −40 + 200 · 0.5 = 60 and Move then gives y = 60 · 0.5 = 30.
  // Moving first would give −20.
  EXPECT_DOUBLE_EQ(p.vy, 60);
  EXPECT_DOUBLE_EQ(p.x, 50);
  EXPECT_DOUBLE_EQ(p.y, 30);
  EXPECT_EQ(p.rotation, 0);
}

TEST_F(ActionTest, RandomDriftStaysWithinItsBounds) {
  auto e = oneParticle({std::make_shared<rt::RandomDrift>(70, 80)});
  // Set after the start, so no initializer can use up a draw. A draw of 0 pushes fully to the
  // negative side, 0.75 halfway to the positive, and 0.5 not at all.
  randoms({0, 0.75, 0.5, 0.5});
  e->update(0.5);
  EXPECT_DOUBLE_EQ(e->particles().front().vx, 100 - 35);
  EXPECT_DOUBLE_EQ(e->particles().front().vy, -40 + 20);
  e->update(0.5);
  EXPECT_DOUBLE_EQ(e->particles().front().vx, 65);
  EXPECT_DOUBLE_EQ(e->particles().front().vy, -20);
}

TEST_F(ActionTest, DeathZoneKillsOnlyOutsideItsRectangle) {
  auto safe = std::make_shared<rt::RectangleZone>(rt::Point{-10, -10}, rt::Point{110, 110});
  auto e = oneParticle({std::make_shared<rt::Move>(), std::make_shared<rt::DeathZone>(safe)});
  e->update(0.25);
  ASSERT_EQ(e->particles().size(), 1u) << "(25, -10) lies on the edge";
  // The edge counts as inside; this step takes y to −10.4 and so out.
  e->update(0.01);
  EXPECT_TRUE(e->particles().empty());
}

}  // namespace
