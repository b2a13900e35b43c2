/*
 * Checks how many particles a counter asks for, at the start and as time passes.
 */
#include <gtest/gtest.h>

#include "runtime/particles/Burst.h"
#include "runtime/particles/Steady.h"

namespace {

TEST(CounterTest, BurstOnlyAtStart) {
  rt::Burst burst(35);
  EXPECT_EQ(burst.startCount(), 35u);
  EXPECT_EQ(burst.updateCount(1), 0u);
  EXPECT_EQ(burst.startCount(), 35u);
}

TEST(CounterTest, SteadyCarriesFractionsAcrossUpdates) {
  struct Case {
    double rate;
    int frames;
    std::size_t expected;
  };
  // At 50 a second, three frames make 2.5, so 2 come out and the half waits for later updates.
  const Case cases[] = {{50, 60, 50}, {70, 60, 70}, {50, 3, 2}, {1, 59, 0}, {1, 60, 1}, {0, 60, 0}};
  for (const auto& c : cases) {
    rt::Steady steady(c.rate);
    std::size_t total = steady.startCount();
    for (int frame = 0; frame < c.frames; ++frame)
      total += steady.updateCount(1.0 / 60);
    EXPECT_EQ(total, c.expected) << c.rate << "/s over " << c.frames << " frames";
  }
}

TEST(CounterTest, SteadyStartsItsCountAfresh) {
  rt::Steady steady(1);
  EXPECT_EQ(steady.updateCount(0.9), 0u);
  // The 0.9 gathered so far is dropped; if kept, the next 0.9 would make 1.8 and give a particle
  // too early.
  steady.startCount();
  EXPECT_EQ(steady.updateCount(0.9), 0u);
  EXPECT_EQ(steady.updateCount(0.1), 1u);
}

}  // namespace
