/*
 * Drives one-shot timers by hand: a test starts a timer and calls `rt::advanceTimers` with a
 * chosen step, so no real time passes. Time is shared, since one advance moves whatever timers are
 * running. What fired is seen through listeners on `completed()`.
 */
#include "runtime/services/OneShotTimer.h"

#include "ServicesTest.h"

namespace {

using OneShotTimerTest = ServicesTest;

// Returns the 1-based frame in which the timer fired, 0 if it did not fire within `limit`, or a
// negative count if it fired more than once in one frame. The listener captures a local, so the
// timer must not fire again after the return.
int framesUntilFired(const std::shared_ptr<rt::OneShotTimer>& timer, double dt, int limit) {
  int fired = 0;
  timer->completed().add([&] { ++fired; });
  for (int frame = 1; frame <= limit; ++frame) {
    rt::advanceTimers(dt);
    if (fired > 0) return fired == 1 ? frame : -fired;
  }
  return 0;
}

TEST_F(OneShotTimerTest, FiresOnceInTheFrameThatReachesItsSpan) {
  struct Case {
    double seconds, dt;
    int frame;
  };
  // Steps of 2 s reach 2 and then 4, so a 3 s span ends in frame 2. A zero span fires in the first
  // advance, not inside `start()`: the helper adds its listener after starting and would miss it.
  const Case cases[] = {{3.0, 1.0 / 60, 180}, {3.0, 2.0, 2}, {0.5, 0.1, 5}, {0.0, 1.0 / 60, 1}};
  for (const auto& c : cases) {
    auto timer = rt::OneShotTimer::create(c.seconds);
    timer->start();
    EXPECT_EQ(framesUntilFired(timer, c.dt, 1000), c.frame) << c.seconds << " s by " << c.dt;
    EXPECT_FALSE(timer->running());
  }
}

TEST_F(OneShotTimerTest, AStoppedOrDroppedTimerNeverFires) {
  int fired = 0;
  auto stopped = rt::OneShotTimer::create(1);
  stopped->completed().add([&] { ++fired; });
  stopped->start();
  auto dropped = rt::OneShotTimer::create(1);
  dropped->completed().add([&] { ++fired; });
  dropped->start();
  rt::advanceTimers(0.5);
  stopped->stop();
  dropped.reset();
  for (int i = 0; i < 10; ++i)
    rt::advanceTimers(1);
  EXPECT_EQ(fired, 0);
}

TEST_F(OneShotTimerTest, RestartingCountsFromZeroAndDueTimersFireInStartOrder) {
  std::vector<int> order;
  auto first = rt::OneShotTimer::create(1);
  auto second = rt::OneShotTimer::create(1);
  first->completed().add([&] { order.push_back(1); });
  second->completed().add([&] { order.push_back(2); });
  first->start();
  second->start();
  rt::advanceTimers(0.75);
  // `first` is back at 0 here while `second` stands at 0.75. The next 0.5 s takes them to 0.5 and
  // 1.25, so only `second` is due; another 0.5 s brings `first` to 1.
  first->start();
  rt::advanceTimers(0.5);
  EXPECT_EQ(order, std::vector<int>{2});
  rt::advanceTimers(0.5);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(OneShotTimerTest, ATimerStartedWhileTimersFireWaitsForTheNextFrame) {
  auto later = rt::OneShotTimer::create(0.5);
  auto now = rt::OneShotTimer::create(1);
  // The 1 s frame under way is longer than the 0.5 s span of `later`, yet none of it may count
  // towards a timer started inside it.
  now->completed().add([&] { later->start(); });
  now->start();
  rt::advanceTimers(1);
  EXPECT_TRUE(later->running());
  EXPECT_EQ(later->elapsed(), 0);
  rt::advanceTimers(0.5);
  EXPECT_FALSE(later->running());
}

}  // namespace
