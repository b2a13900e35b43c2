/*
 * Checks the one-shot star and crumb presets by placing them on the fixture's renderer, starting
 * them and reading their live particles as virtual frames pass. The first two tests run tables of
 * presets through the same steps; the others take one or two presets and look at flight
 * directions, at initializers changed around a start, and at start positions. A start makes the
 * whole burst at once, so what a star is born with is read straight after start(), before a frame
 * has aged or moved it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "ParticleFxStageTest.h"
#include "components/particlefx/AngledCartoonStarsEffect.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/particlefx/EarthCrumblesEffect.h"
#include "components/particlefx/FinalBlastCartoonStarsEffect.h"
#include "components/particlefx/GalleryBlastCartoonStarsEffect.h"
#include "components/particlefx/IceCrumblesEffect.h"
#include "components/particlefx/TestCartoonStarsEffect.h"
#include "runtime/particles/Position.h"
#include "runtime/particles/RingZone.h"

namespace {

using BurstPresetsTest = ParticleFxStageTest;

TEST_F(BurstPresetsTest, EachBurstShowsItsCountUntilTheShortestLifeThenRunsEmptyOnce) {
  struct Case {
    const char* name;
    // A factory returning the base type lets presets of different classes share one table, and
    // puts off making an emitter until its own turn.
    std::function<std::shared_ptr<rt::Emitter>()> make;
    std::size_t count;
    double shortest, longest;
  };
  const Case cases[] = {
      {"blast", [&] { return place<BlastCartoonStarsEffect>(300, 300); }, 35, 0.9, 1.8},
      {"test", [&] { return place<TestCartoonStarsEffect>(300, 300); }, 35, 0.9, 1.8},
      {"angled", [&] { return place<AngledCartoonStarsEffect>(300, 300); }, 20, 0.9, 1.8},
      {"final", [&] { return place<FinalBlastCartoonStarsEffect>(300, 300); }, 70, 0.9, 1.8},
      {"gallery", [&] { return place<GalleryBlastCartoonStarsEffect>(300, 300); }, 40, 0.3, 0.65},
      {"ice", [&] { return place<IceCrumblesEffect>(300, 300); }, 20, 0.4, 0.7},
      {"earth", [&] { return place<EarthCrumblesEffect>(300, 300); }, 6, 0.2, 0.4},
  };
  for (const auto& c : cases) {
    auto emitter = c.make();
    int empties = 0;
    emitter->emitterEmpty().add([&] { ++empties; });
    frames(5);
    EXPECT_TRUE(emitter->particles().empty()) << c.name << " emits before its start";

    emitter->start();
    EXPECT_EQ(emitter->particles().size(), c.count) << c.name;
    EXPECT_EQ(renderer->numChildren(), static_cast<int>(c.count)) << c.name;
    // One frame short of the shortest life, so no particle may have died yet: 0.9 s is 54 frames
    // and this stops at 53.
    frames(framesFor(c.shortest) - 1);
    EXPECT_EQ(emitter->particles().size(), c.count) << c.name;
    EXPECT_EQ(empties, 0) << c.name;
    // Brings the total to one frame past the longest life: for 0.9 to 1.8 s, 53 + (108 - 54 + 2) =
    // 109 frames against 108.
    frames(framesFor(c.longest) - framesFor(c.shortest) + 2);
    EXPECT_TRUE(emitter->particles().empty()) << c.name;
    EXPECT_EQ(renderer->numChildren(), 0) << c.name;
    EXPECT_EQ(empties, 1) << c.name;

    // The second round shows that an emitter which has run empty can be moved and started again.
    // The count of empties carries on from the first round, hence 2 below.
    emitter->setPosition(500, 100);
    emitter->start();
    EXPECT_EQ(emitter->particles().size(), c.count) << c.name << " second start";
    frames(framesFor(c.longest) + 2);
    EXPECT_EQ(empties, 2) << c.name;
    // The cases share one renderer, and the child count above covers everything on it, so an
    // emitter leaves before the next one comes.
    renderer->removeEmitter(emitter);
  }
}

// The final blast is missing from this table because its stars are born without speed. The two
// looks come at frames 6 and 12; earth crumbs may live just 0.2 s, which is 12 frames, so the
// second look compares whichever particles are left.
TEST_F(BurstPresetsTest, FlungParticlesMoveOutFromTheEmitterAndShrinkAway) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<rt::Emitter>()> make;
  };
  const Case cases[] = {
      {"blast", [&] { return place<BlastCartoonStarsEffect>(300, 300); }},
      {"test", [&] { return place<TestCartoonStarsEffect>(300, 300); }},
      {"angled", [&] { return place<AngledCartoonStarsEffect>(300, 300); }},
      {"gallery", [&] { return place<GalleryBlastCartoonStarsEffect>(300, 300); }},
      {"ice", [&] { return place<IceCrumblesEffect>(300, 300); }},
      {"earth", [&] { return place<EarthCrumblesEffect>(300, 300); }},
  };
  for (const auto& c : cases) {
    auto emitter = c.make();
    emitter->start();
    frames(6);
    // The image pointer identifies a particle between the two looks. at() below would throw for an
    // unknown image, which also catches a particle born after the burst.
    std::map<const rt::DisplayObject*, double> earlyScale;
    for (const auto& p : emitter->particles()) {
      EXPECT_GT(std::hypot(p.x - 300, p.y - 300), 0.5) << c.name << " a particle stayed put";
      earlyScale[p.image.get()] = p.scale;
    }
    frames(6);
    for (const auto& p : emitter->particles())
      EXPECT_LT(p.scale, earlyScale.at(p.image.get())) << c.name << " did not shrink";
    emitter->stop();
    renderer->removeEmitter(emitter);
  }
}

TEST_F(BurstPresetsTest, NoAngledStarStartsDownwardAndTheFanReachesFromLeftToRight) {
  auto emitter = place<AngledCartoonStarsEffect>();
  // −160 rad raised by whole turns: 12.7° above the left horizontal.
  const double fanStart = -160 + 25 * 2 * std::numbers::pi;
  // Each bound starts at the far end of the upper half circle, so the first stars pull both inward
  // to real angles. Screen y grows downward, so upward angles are negative.
  double first = 0, last = -std::numbers::pi;
  for (int round = 0; round < 20; ++round) {
    emitter->start();
    for (const auto& p : emitter->particles()) {
      EXPECT_LE(p.vy, 0);
      const double angle = std::atan2(p.vy, p.vx);
      first = std::min(first, angle);
      last = std::max(last, angle);
    }
    emitter->stop();
  }
  EXPECT_GE(first, fanStart - 1e-9);
  // The check before this is a hard limit; this one and the next ask that 20 rounds of 20 stars
  // come within 0.1 rad of both ends of the fan.
  EXPECT_NEAR(first, fanStart, 0.1);
  EXPECT_NEAR(last, 0, 0.1);
}

TEST_F(BurstPresetsTest, EarthCrumbsFlyEveryWayButBetweenTheRightAndDownLeft) {
  auto emitter = place<EarthCrumblesEffect>();
  // −180 rad raised by whole turns is 53.2° below the left horizontal; clockwise on screen the
  // gap runs from the right horizontal through straight down to there.
  const double gapEnd = -180 + 29 * 2 * std::numbers::pi;
  // These flags keep the gap check from passing on a narrow spray: crumbs must turn up both past
  // the gap's end, about 2.21 rad, and above the horizontal.
  bool downLeft = false, upward = false;
  for (int round = 0; round < 100; ++round) {
    emitter->start();
    for (const auto& p : emitter->particles()) {
      const double angle = std::atan2(p.vy, p.vx);
      EXPECT_FALSE(angle > 0 && angle < gapEnd) << angle;
      downLeft = downLeft || (angle > gapEnd && angle < std::numbers::pi);
      upward = upward || angle < 0;
    }
    emitter->stop();
  }
  EXPECT_TRUE(downLeft);
  EXPECT_TRUE(upward);
}

TEST_F(BurstPresetsTest, ALifetimeChangeBeforeTheFirstStartReachesTheFirstBurst) {
  auto blast = place<BlastCartoonStarsEffect>(200, 200);
  auto final = place<FinalBlastCartoonStarsEffect>(600, 200);
  int empties = 0;
  // The braced list needs a single element type, so both pointers are converted to the base. One
  // counter serves both emitters and should end at 2.
  for (const auto& e : {std::shared_ptr<rt::Emitter>(blast), std::shared_ptr<rt::Emitter>(final)})
    e->emitterEmpty().add([&] { ++empties; });
  blast->lifeTime->setRange(0.3, 0.6);
  final->lifeTime->setRange(0.3, 0.6);
  blast->start();
  final->start();
  frames(framesFor(0.3) - 1);
  EXPECT_EQ(blast->particles().size(), 35u);
  EXPECT_EQ(final->particles().size(), 70u);
  // 17 + 20 = 37 frames in all, one past the new longest life of 0.6 s. With the presets' usual
  // 0.9 s minimum the stars would still be there.
  frames(framesFor(0.3) + 2);
  EXPECT_TRUE(blast->particles().empty());
  EXPECT_TRUE(final->particles().empty());
  EXPECT_EQ(empties, 2);
}

TEST_F(BurstPresetsTest, ALifetimeChangeAfterAStartShortensOnlyTheLaterBursts) {
  auto blast = place<BlastCartoonStarsEffect>(300, 300);
  blast->start();
  blast->lifeTime->setRange(0.3, 0.7);
  frames(6);
  blast->start();
  // A start adds to what is alive instead of replacing it: 35 + 35. The second burst is six frames
  // younger, so it is 42 frames, or 0.7 s, old at the last check.
  ASSERT_EQ(blast->particles().size(), 70u);
  // 0.8 s after the first burst: every first-burst star (0.9 s at least) is still there, every
  // later one (0.7 s at most) has gone.
  frames(framesFor(0.8) - 6);
  EXPECT_EQ(blast->particles().size(), 35u);
}

TEST_F(BurstPresetsTest, AnInitialSizeChangeReachesTheNextBurst) {
  auto blast = place<BlastCartoonStarsEffect>(300, 300);
  // Equal ends turn the random range into a constant, so the scale can be compared exactly,
  // provided no frame runs first to shrink the stars.
  blast->scaleInit->setRange(2, 2);
  blast->start();
  for (const auto& p : blast->particles())
    EXPECT_DOUBLE_EQ(p.scale, 2);
}

TEST_F(BurstPresetsTest, ACureCelebrationWithoutAStartAreaShowsAllItsStarsStillAtItsPoint) {
  auto final = place<FinalBlastCartoonStarsEffect>(400, 250);
  final->start();
  ASSERT_EQ(final->particles().size(), 70u);
  for (const auto& p : final->particles()) {
    EXPECT_EQ(p.x, 400);
    EXPECT_EQ(p.y, 250);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.vy, 0);
  }
}

TEST_F(BurstPresetsTest, ACureCelebrationStartsOverItsDiscThenFalls) {
  // The emitter stays at (0, 0), so the disc's centre is also its place on the renderer.
  auto final = place<FinalBlastCartoonStarsEffect>();
  final->addInitializer(
      std::make_shared<rt::Position>(std::make_shared<rt::DiscZone>(rt::Point{300, 200}, 150)));
  final->start();
  double startY = 0;
  for (const auto& p : final->particles()) {
    EXPECT_LE(std::hypot(p.x - 300, p.y - 200), 150 + 1e-9);
    startY += p.y;
  }
  frames(framesFor(0.8));
  // The sums compare only if the same 70 stars are in both, and 0.8 s is still below the shortest
  // life of 0.9 s. Without drag or drift the fall would be 200 * 0.8 * 0.8 / 2 = 64, which leaves
  // room above the 25 asked for.
  ASSERT_EQ(final->particles().size(), 70u);
  double laterY = 0, falling = 0;
  for (const auto& p : final->particles()) {
    laterY += p.y;
    falling += p.vy > 0 ? 1 : 0;
  }
  // 200 down a second squared for 0.8 s, against drag and drift: well down on average.
  EXPECT_GT((laterY - startY) / 70, 25);
  EXPECT_GT(falling, 60);
}

}  // namespace
