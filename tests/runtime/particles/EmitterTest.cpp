/*
 * Tests the life of an emitter: start takes the counter's first batch, updates add and age
 * particles, pause holds everything still and stop clears it. Some tests call update directly,
 * while others advance the shared clock, which a started emitter follows by itself. In
 * burstEmitter the Age action is what makes particles die when their lifetime is over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ParticleFixture.h"
#include "runtime/anim/Clock.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/Steady.h"

namespace {

using EmitterTest = ParticleTest;

// A burst of `count` particles living `life` seconds each.
std::shared_ptr<rt::Emitter> burstEmitter(std::size_t count, double life) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(count));
  e->addInitializer(std::make_shared<rt::Lifetime>(life));
  e->addAction(std::make_shared<rt::Age>());
  return e;
}

TEST_F(EmitterTest, BurstGivesItsCountThenOneEmptyEvent) {
  auto e = burstEmitter(35, 0.5);
  int empties = 0;
  e->emitterEmpty().add([&] { ++empties; });
  e->start();
  EXPECT_EQ(e->particles().size(), 35u);
  // Twelve seconds pass, far beyond the half-second lives, so an event sent on every empty update
  // would be counted many times.
  for (int frame = 0; frame < 120; ++frame)
    e->update(0.1);
  EXPECT_TRUE(e->particles().empty());
  EXPECT_EQ(empties, 1);
  // Running out of particles is not a stop.
  EXPECT_TRUE(e->running());
}

TEST_F(EmitterTest, EveryStartBurstsAgain) {
  auto e = burstEmitter(6, 1);
  e->start();
  // Only particles made later feel the move: the first six stay at 0, and the new six, added at
  // the back, begin at (40, 50).
  e->setPosition(40, 50);
  e->start();
  ASSERT_EQ(e->particles().size(), 12u);
  EXPECT_EQ(e->particles().back().x, 40);
  EXPECT_EQ(e->particles().back().y, 50);
  EXPECT_EQ(e->particles().front().x, 0);
}

TEST_F(EmitterTest, StopRemovesEveryParticleAtOnceWithoutEmptyEvent) {
  auto e = burstEmitter(20, 1);
  int empties = 0;
  e->emitterEmpty().add([&] { ++empties; });
  e->start();
  e->update(0.1);
  e->stop();
  EXPECT_TRUE(e->particles().empty());
  EXPECT_FALSE(e->running());
  // This update finds no particles, yet it must not report that as running empty.
  e->update(0.1);
  EXPECT_EQ(empties, 0);
}

TEST_F(EmitterTest, StoppingInTheEmptyEventAndStartingAgainWorks) {
  auto e = burstEmitter(3, 0.25);
  int empties = 0;
  e->emitterEmpty().add([&] {
    ++empties;
    // Stops the emitter from inside its own update, so that update has to cope with its state
    // changing under it.
    e->stop();
  });
  e->start();
  e->update(0.25);
  EXPECT_EQ(empties, 1);
  EXPECT_FALSE(e->running());
  e->start();
  EXPECT_EQ(e->particles().size(), 3u);
}

TEST_F(EmitterTest, LifetimeChangeReachesOnlyLaterParticles) {
  auto e = std::make_shared<rt::Emitter>();
  auto life = std::make_shared<rt::Lifetime>(0.9, 1.8);
  e->setCounter(std::make_shared<rt::Burst>(1));
  e->addInitializer(life);
  // The same draw of 0.5 gives the middle of each range: 1.35 between 0.9 and 1.8, then 0.5
  // between 0.3 and 0.7.
  randoms({0.5, 0.5});
  e->start();
  life->setRange(0.3, 0.7);
  e->start();
  ASSERT_EQ(e->particles().size(), 2u);
  EXPECT_DOUBLE_EQ(e->particles()[0].lifetime, 1.35);
  EXPECT_DOUBLE_EQ(e->particles()[1].lifetime, 0.5);
}

TEST_F(EmitterTest, WithoutCounterNothingIsMade) {
  auto e = std::make_shared<rt::Emitter>();
  e->addInitializer(std::make_shared<rt::Lifetime>(1));
  e->start();
  e->update(1);
  EXPECT_TRUE(e->particles().empty());
}

TEST_F(EmitterTest, ReplacedCounterTakesOverAtNextStart) {
  // Lives of 10 seconds keep all the later particles alive through the second that is counted.
  auto e = burstEmitter(5, 10);
  e->start();
  e->stop();
  e->setCounter(std::make_shared<rt::Steady>(50));
  e->start();
  // A steady counter gives nothing at the start itself, only on updates.
  EXPECT_TRUE(e->particles().empty());
  for (int frame = 0; frame < 60; ++frame)
    e->update(1.0 / 60);
  EXPECT_EQ(e->particles().size(), 50u);
}

TEST_F(EmitterTest, PauseFreezesEmissionAndMotion) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Steady>(10));
  e->addInitializer(std::make_shared<rt::Lifetime>(100));
  auto move = std::make_shared<rt::Move>();
  e->addAction(move);
  e->start();
  e->update(0.5);
  ASSERT_EQ(e->particles().size(), 5u);
  const double before = e->particles().front().x;

  e->pause();
  // Five seconds at 10 a second would add 50 particles. They are not made up after resume either:
  // the next half second adds just 5.
  e->update(5);
  EXPECT_EQ(e->particles().size(), 5u);
  EXPECT_EQ(e->particles().front().x, before);

  e->resume();
  e->update(0.5);
  EXPECT_EQ(e->particles().size(), 10u);
}

TEST_F(EmitterTest, PausedParticlesStandStillOnTheClock) {
  auto e = burstEmitter(1, 100);
  e->addInitializer(std::make_shared<rt::RangeInit<&rt::Particle::vx>>(60));
  e->addAction(std::make_shared<rt::Move>());
  e->start();
  rt::anim::advance(0.5);
  EXPECT_DOUBLE_EQ(e->particles().front().x, 30);
  e->pause();
  rt::anim::advance(0.5);
  EXPECT_DOUBLE_EQ(e->particles().front().x, 30);
  e->resume();
  rt::anim::advance(0.5);
  EXPECT_DOUBLE_EQ(e->particles().front().x, 60);
}

TEST_F(EmitterTest, AddingTwiceOrRemovingAbsentDoesNothing) {
  auto e = burstEmitter(1, 100);
  auto move = std::make_shared<rt::Move>();
  auto vx = std::make_shared<rt::RangeInit<&rt::Particle::vx>>(10);
  e->addAction(move);
  // Were the second add to count, Move would run twice and x would be 20 after a second, not 10.
  e->addAction(move);
  e->addInitializer(vx);
  e->addInitializer(vx);
  e->removeAction(std::make_shared<rt::Spin>());
  // A different object from the Lifetime that burstEmitter added, so that one stays.
  e->removeInitializer(std::make_shared<rt::Lifetime>(1));
  e->start();
  e->update(1);
  EXPECT_DOUBLE_EQ(e->particles().front().x, 10);

  e->removeAction(move);
  EXPECT_FALSE(e->hasAction(move));
  e->update(1);
  EXPECT_DOUBLE_EQ(e->particles().front().x, 10);
}

TEST_F(EmitterTest, ClockUpdatesStartedEmitterUntilStopped) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Steady>(60));
  e->addInitializer(std::make_shared<rt::Lifetime>(100));
  rt::anim::advance(1.0 / 60);
  EXPECT_TRUE(e->particles().empty());
  e->start();
  for (int frame = 0; frame < 30; ++frame)
    rt::anim::advance(1.0 / 60);
  EXPECT_EQ(e->particles().size(), 30u);

  rt::anim::setTimeScale(0);
  rt::anim::advance(1.0 / 60);
  EXPECT_EQ(e->particles().size(), 30u);
  // At half speed two frames are worth one, which makes one particle at 60 a second.
  rt::anim::setTimeScale(0.5);
  for (int frame = 0; frame < 2; ++frame)
    rt::anim::advance(1.0 / 60);
  EXPECT_EQ(e->particles().size(), 31u);

  e->stop();
  e->start();
  // The scale is still 0.5, so this step is worth 1/60 s and one particle. A hook left over from
  // the first start would update the emitter twice and make 2.
  rt::anim::advance(1.0 / 30);
  EXPECT_EQ(e->particles().size(), 1u) << "a restart keeps a single clock hook";
}

TEST_F(EmitterTest, DroppedEmitterLeavesTheClock) {
  std::weak_ptr<rt::Emitter> gone;
  {
    auto e = burstEmitter(3, 1);
    e->start();
    gone = e;
  }
  // The clock must not own the emitter, or it would still be alive here. The advance below then
  // runs with the emitter gone.
  EXPECT_TRUE(gone.expired());
  rt::anim::advance(1.0 / 60);
}

TEST_F(EmitterTest, StartNeedsSharedOwnership) {
  // A local object has no shared pointer behind it, and start throws rather than run without one.
  rt::Emitter loose;
  EXPECT_THROW(loose.start(), std::logic_error);
}

}  // namespace
