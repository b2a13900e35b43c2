/*
 * Exercises the trail emitter's two modes, a steady stream and a single burst, and the switches
 * between them. doSteady() and doBlast() set the mode and get particles going without a separate
 * start(). Motion is checked by comparing the particles before and after one frame, and births are
 * counted frame by frame.
 */
#include <gtest/gtest.h>

#include <map>

#include "ParticleFxStageTest.h"
#include "components/particlefx/TrailCartoonStarsEffect.h"

namespace {

class TrailCartoonStarsEffectTest : public ParticleFxStageTest {
 protected:
  // Copies the particles, because the live ones change with the next frame. The image serves as
  // the key.
  std::map<const rt::DisplayObject*, rt::Particle> snapshot() const {
    std::map<const rt::DisplayObject*, rt::Particle> byImage;
    for (const auto& p : trail->particles())
      byImage[p.image.get()] = p;
    return byImage;
  }

  // Over one frame, every particle that lived through it keeps `kept` of its velocity; a falling
  // one gains downward speed on top of that.
  void expectOneFrameOfSlowing(double kept, bool falls) {
    const auto before = snapshot();
    frames(1);
    int seen = 0;
    for (const auto& p : trail->particles()) {
      const auto old = before.find(p.image.get());
      // A lower age under a known image means that a new particle has taken it over, so its speed
      // cannot be compared with the old one.
      if (old == before.end() || p.age < old->second.age) continue;
      ++seen;
      EXPECT_NEAR(p.vx, old->second.vx * kept, 1e-9);
      if (falls)
        EXPECT_GT(p.vy, old->second.vy * kept);
      else
        EXPECT_NEAR(p.vy, old->second.vy * kept, 1e-9);
    }
    // Without this the check would pass when no particle survived the frame.
    EXPECT_GT(seen, 0);
  }

  void SetUp() override {
    ParticleFxStageTest::SetUp();
    trail = place<TrailCartoonStarsEffect>(400, 300);
  }

  std::shared_ptr<TrailCartoonStarsEffect> trail;
  // Share of speed left after one frame of drag 0.5: about 0.99167, so a speed of 120 becomes 119.
  const double oneDrag = 1 - 0.5 / 60;
};

TEST_F(TrailCartoonStarsEffectTest, StartedWithoutAModeItEmitsNothing) {
  trail->start();
  frames(60);
  EXPECT_TRUE(trail->particles().empty());
  EXPECT_EQ(renderer->numChildren(), 0);
}

TEST_F(TrailCartoonStarsEffectTest, SteadyStreamsFiftyAShortLivedStarsASecond) {
  trail->doSteady();
  // Looking after each frame is needed because stars live 0.3 s at most, so a look at the end
  // would miss most of the 100 born in two seconds.
  BirthCounter births(*trail);
  int born = 0;
  for (int frame = 0; frame < 120; ++frame) {
    frames(1);
    born += births.look();
    for (const auto& p : trail->particles())
      EXPECT_LE(p.age, 0.3 + 1e-9);
  }
  EXPECT_NEAR(born, 100, 1);
  expectOneFrameOfSlowing(oneDrag, false);
}

TEST_F(TrailCartoonStarsEffectTest, BlastClearsTheStreamAndBurstsThirtyThatSlowTwiceAsFastAndFall) {
  trail->doSteady();
  frames(30);
  ASSERT_FALSE(trail->particles().empty());
  trail->doBlast();
  EXPECT_EQ(trail->particles().size(), 30u);
  EXPECT_EQ(renderer->numChildren(), 30);
  // The blast works under two equal drags, hence the factor squared, plus a downward pull.
  expectOneFrameOfSlowing(oneDrag * oneDrag, true);

  BirthCounter births(*trail);
  int born = 0;
  for (int frame = 0; frame < 40; ++frame) {
    frames(1);
    born += births.look();
  }
  EXPECT_EQ(born, 0);
  EXPECT_EQ(trail->particles().size(), 30u);
  // 41 frames have run since the blast, one in the slowing check and 40 in the loop. This brings
  // the total to 74, two past the longest life of 1.2 s.
  frames(framesFor(1.2) - 41 + 2);
  EXPECT_TRUE(trail->particles().empty());
}

TEST_F(TrailCartoonStarsEffectTest, SteadyAfterABlastClearsItAndTakesTheExtraDragAndTheFallAway) {
  trail->doBlast();
  frames(10);
  trail->doSteady();
  EXPECT_TRUE(trail->particles().empty());
  // Lets the new stream put out some stars for the check; the blast's own were cleared above.
  frames(10);
  expectOneFrameOfSlowing(oneDrag, false);
}

TEST_F(TrailCartoonStarsEffectTest, AColourReachesOnlyTheStarsMadeAfterIt) {
  trail->doSteady();
  frames(20);
  for (const auto& p : trail->particles())
    EXPECT_EQ(p.color, 0xFFFFFFFFu);
  trail->setColor(0xFFFF0000, 0x80FF00FE);
  // Half a second outlasts the 0.3 s life, so no white star from before the change remains.
  frames(30);
  ASSERT_FALSE(trail->particles().empty());
  for (const auto& p : trail->particles()) {
    // Colours are packed as alpha, red, green, blue from the top byte down. A star halfway between
    // the two has blue 127 and should have alpha near 255 - 127 * 0.5 = 191.5.
    const auto alpha = p.color >> 24, red = (p.color >> 16) & 0xFF, green = (p.color >> 8) & 0xFF,
               blue = p.color & 0xFF;
    EXPECT_EQ(red, 0xFFu);
    EXPECT_EQ(green, 0u);
    // One ratio for every channel: as blue rises from 0 to 0xFE, alpha falls from 0xFF to 0x80.
    EXPECT_NEAR(static_cast<double>(alpha), 0xFF - (0xFF - 0x80) * (blue / 254.0), 1);
  }
}

}  // namespace
