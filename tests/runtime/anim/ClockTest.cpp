/*
 * Steps the animation clock by hand and records which tickers ran and with what time step. The
 * clock is reached through free functions and its state outlives a test, so the fixture resets it
 * before and after each one. Owners are plain shared integers, used only for their lifetime.
 */
#include "runtime/anim/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/device/Resets.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::resetAll(); }
  void TearDown() override { rt::resetAll(); }
};

TEST_F(ClockTest, TickersGetTheScaledFrameTimeAndStandStillAtScaleZero) {
  auto owner = std::make_shared<int>(0);
  std::vector<double> steps;
  rt::anim::addTicker(owner, [&](double dt) { steps.push_back(dt); });
  rt::anim::advance(kFrame);
  rt::anim::setTimeScale(0.5);
  rt::anim::advance(kFrame);
  rt::anim::setTimeScale(0);
  rt::anim::advance(kFrame);
  rt::anim::setTimeScale(1);
  rt::anim::advance(kFrame);
  // Four frames give three entries: at scale 0 the ticker is not called at all, rather than called
  // with a step of 0.
  EXPECT_EQ(steps, (std::vector<double>{kFrame, kFrame * 0.5, kFrame}));
}

TEST_F(ClockTest, ATickerOfAGoneOwnerOrRemovedNeverRunsAgain) {
  auto kept = std::make_shared<int>(0);
  auto dropped = std::make_shared<int>(0);
  int keptRuns = 0, droppedRuns = 0, removedRuns = 0;
  rt::anim::addTicker(kept, [&](double) { ++keptRuns; });
  rt::anim::addTicker(dropped, [&](double) { ++droppedRuns; });
  const auto removed = rt::anim::addTicker(kept, [&](double) { ++removedRuns; });
  rt::anim::advance(kFrame);
  // This lets go of the only owning pointer here, so the ticker must not keep its owner alive.
  dropped.reset();
  rt::anim::removeTicker(removed);
  rt::anim::advance(kFrame);
  EXPECT_EQ(keptRuns, 2);
  EXPECT_EQ(droppedRuns, 1);
  EXPECT_EQ(removedRuns, 1);
}

TEST_F(ClockTest, ATickerAddedOrRemovedDuringAFrameTakesEffectCleanly) {
  auto owner = std::make_shared<int>(0);
  std::vector<char> order;
  // Declared ahead of the first ticker, whose lambda reads it by reference once the id has been
  // assigned below.
  rt::anim::TickerId second;
  rt::anim::addTicker(owner, [&](double) {
    order.push_back('a');
    rt::anim::removeTicker(second);
    rt::anim::addTicker(owner, [&](double) { order.push_back('c'); });
  });
  second = rt::anim::addTicker(owner, [&](double) { order.push_back('b'); });
  rt::anim::advance(kFrame);
  // The second ticker is removed before its turn in the frame, and the one added meanwhile does
  // not run in that same frame.
  EXPECT_EQ(order, (std::vector<char>{'a'}));
}

TEST_F(ClockTest, ResetRestoresTheTimeScaleAndDropsTickers) {
  auto owner = std::make_shared<int>(0);
  int runs = 0;
  rt::anim::addTicker(owner, [&](double) { ++runs; });
  rt::anim::setTimeScale(0);
  rt::resetAll();
  EXPECT_EQ(rt::anim::timeScale(), 1);
  // The scale is back at 1, so a silent ticker here is a dropped one, not a frozen one.
  rt::anim::advance(kFrame);
  EXPECT_EQ(runs, 0);
}

}  // namespace
