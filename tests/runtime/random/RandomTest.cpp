/*
 * Checks the seeded random streams: their range, their repeatability, their independence and the
 * way fixed values are served before generated ones. The streams are global state, so a comparing
 * test records a reference run, seeds or resets to rewind, and expects the second run to match it
 * exactly.
 */
#include "runtime/device/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/device/Resets.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  // Resetting before and after each test keeps seeds and queued values from leaking into the next
  // one.
  void SetUp() override { rt::resetAll(); }
  void TearDown() override { rt::resetAll(); }
};

std::vector<double> draws(rt::RandomStream stream, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i)
    out.push_back(rt::random(stream));
  return out;
}

TEST_F(RandomTest, StaysInsideTheHalfOpenUnitInterval) {
  rt::seedRandom(7);
  double low = 1, high = 0;
  for (int i = 0; i < 100000; ++i) {
    const double v = rt::random();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // About 100 of 100000 uniform draws fall below 0.001, so a miss at either end means a skewed
  // generator rather than bad luck.
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
}

TEST_F(RandomTest, TheSameSeedRepeatsTheDrawsAndAnotherSeedDoesNot) {
  rt::seedRandom(42);
  const auto first = draws(rt::RandomStream::Gameplay, 20);
  rt::seedRandom(42);
  EXPECT_EQ(draws(rt::RandomStream::Gameplay, 20), first);
  rt::seedRandom(43);
  EXPECT_NE(draws(rt::RandomStream::Gameplay, 20), first);
}

TEST_F(RandomTest, DrawingFromOneStreamNeverShiftsAnother) {
  rt::seedRandom(5);
  const auto quiet = draws(rt::RandomStream::Gameplay, 10);
  rt::seedRandom(5);
  // These counts differ from the 10 draws compared, so a position shared between streams would
  // show.
  draws(rt::RandomStream::Particles, 1000);
  draws(rt::RandomStream::Looks, 3);
  EXPECT_EQ(draws(rt::RandomStream::Gameplay, 10), quiet);
}

TEST_F(RandomTest, StreamsOfOneSeedDiffer) {
  rt::seedRandom(9);
  const auto gameplay = draws(rt::RandomStream::Gameplay, 10);
  rt::seedRandom(9);
  const auto particles = draws(rt::RandomStream::Particles, 10);
  EXPECT_NE(gameplay, particles);
}

TEST_F(RandomTest, AFixedSequenceComesFirstThenTheGeneratorResumes) {
  rt::seedRandom(3);
  const auto generated = draws(rt::RandomStream::Looks, 2);
  rt::seedRandom(3);
  rt::setRandomSequence(rt::RandomStream::Looks, {0.25, 0.5, 0.75});
  // The generator does not advance while fixed values are served, so the fourth draw is
  // generated[0].
  EXPECT_EQ(draws(rt::RandomStream::Looks, 5),
            (std::vector<double>{0.25, 0.5, 0.75, generated[0], generated[1]}));
}

TEST_F(RandomTest, AFixedSequenceBelongsToItsStreamAlone) {
  rt::seedRandom(3);
  const double plain = rt::random(rt::RandomStream::Gameplay);
  rt::seedRandom(3);
  rt::setRandomSequence(rt::RandomStream::Particles, {0.5});
  EXPECT_EQ(rt::random(rt::RandomStream::Gameplay), plain);
  EXPECT_EQ(rt::random(rt::RandomStream::Particles), 0.5);
}

TEST_F(RandomTest, ResetForgetsTheSeedAndTheFixedValues) {
  // Taken right after SetUp, this is the run of a reset, unseeded generator; a surviving 0.1 would
  // come first and break the match.
  const auto fresh = draws(rt::RandomStream::Gameplay, 5);
  rt::seedRandom(11);
  rt::setRandomSequence(rt::RandomStream::Gameplay, {0.1});
  rt::resetAll();
  EXPECT_EQ(draws(rt::RandomStream::Gameplay, 5), fresh);
}

}  // namespace
