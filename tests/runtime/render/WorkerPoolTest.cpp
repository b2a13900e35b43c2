/*
 * Runs numbered jobs on worker pools of several sizes, counting the runs in atomics because jobs
 * may overlap. It checks that rounds can follow one another on one pool, and that an exception in
 * a job reaches the caller without ending the pool.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "runtime/render/detail/WorkerPool.h"

namespace {

TEST(WorkerPoolTest, EveryJobRunsOnceInEveryRoundOnTheSameThreads) {
  // Covers a pool with no threads, which must still finish its jobs, and both fewer and more jobs
  // than threads.
  const struct { int threads, jobs; } cases[] = {{0, 3}, {1, 1}, {3, 2}, {3, 4}, {7, 8}, {4, 50}};
  for (const auto& c : cases) {
    rt::WorkerPool pool(c.threads);
    EXPECT_EQ(pool.threads(), c.threads);
    for (int round = 0; round < 20; ++round) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.jobs));
      pool.run(c.jobs, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
      for (int i = 0; i < c.jobs; ++i)
        ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1)
            << c.threads << " threads, job " << i << " of " << c.jobs << ", round " << round;
    }
  }
}

TEST(WorkerPoolTest, AFailingJobIsReportedAfterTheOthersFinishAndThePoolGoesOn) {
  rt::WorkerPool pool(3);
  std::atomic<int> finished = 0;
  EXPECT_THROW(pool.run(6,
                        [&](int i) {
                          if (i == 2) throw std::runtime_error("band failed");
                          ++finished;
                        }),
               std::runtime_error);
  // Job 2 throws before it counts, so 6 − 1 = 5.
  EXPECT_EQ(finished, 5);
  finished = 0;
  pool.run(4, [&](int) { ++finished; });
  EXPECT_EQ(finished, 4);
}

}  // namespace
