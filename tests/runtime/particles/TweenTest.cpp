/*
 * Checks that a tween and a particle stream on the same clock agree within each frame, so that new
 * particles start where the tween has just put the emitter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ParticleFixture.h"
#include "runtime/anim/Clock.h"
#include "runtime/anim/Tween.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/Steady.h"

namespace {

using TweenTest = ParticleTest;

// The light trail's glide: a steady stream whose emitter is tweened to its goal.
TEST_F(TweenTest, ParticlesStartWhereTheTweenedEmitterIsThatFrame) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Steady>(60));
  e->addInitializer(std::make_shared<rt::Lifetime>(10));
  e->setPosition(0, 50);
  // The emitter starts before the tween is made, yet the tween has to move it first in each frame,
  // or new particles would lag a frame behind.
  e->start();
  rt::tween::to(e, 0.5,
                {{"x", &rt::Emitter::x, &rt::Emitter::setX, 120},
                 {"y", &rt::Emitter::y, &rt::Emitter::setY, 10}},
                {.ease = rt::ease::linear});
  double previous = -1;
  for (int frame = 0; frame < 30; ++frame) {
    rt::anim::advance(1.0 / 60);
    ASSERT_FALSE(e->particles().empty());
    const rt::Particle& newest = e->particles().back();
    EXPECT_EQ(newest.x, e->x()) << frame;
    EXPECT_EQ(newest.y, e->y()) << frame;
    EXPECT_GT(newest.x, previous) << frame;
    previous = newest.x;
  }
  EXPECT_EQ(e->x(), 120);
  EXPECT_EQ(e->y(), 10);
  EXPECT_EQ(e->particles().back().x, 120);
  // The first particle was made at x = 120 / 30 = 4, and no Move action carries it on.
  EXPECT_LT(e->particles().front().x, 10) << "particles made earlier stay where they began";
}

}  // namespace
