/*
 * Feeds made-up frames to the log and checks the one summary line that comes out when their
 * lengths fill a period. Each call to add gives the seconds of work, the seconds the frame lasted
 * and the share of the screen redrawn.
 */
#include "runtime/window/FrameTimeLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/device/Log.h"

namespace {

class FrameTimeLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::log::setVerbose(true);
    rt::log::setSink([this](rt::log::Level, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    // The sink holds this fixture's address, so it must not outlive the test.
    rt::log::setSink({});
    rt::log::setVerbose(false);
  }
  std::vector<std::string> lines;
};

TEST_F(FrameTimeLogTest, OneLineAPeriodWithTheMedianTheWorstAndTheShareRedrawn) {
  rt::FrameTimeLog log(1.0);
  // Four frames of a quarter second: 1, 9, 3 and 2 ms of work; one redrew the whole screen.
  const double work[] = {0.001, 0.009, 0.003, 0.002};
  // The shares average to 1 / 4, the 25.0% expected below. Sorted, the work is 1, 2, 3 and 9 ms,
  // and the median reported is the upper of the middle two, 3 ms, not their mean of 2.5.
  const double share[] = {0, 1, 0, 0};
  for (int i = 0; i < 3; ++i)
    log.add(work[i], 0.25, share[i]);
  EXPECT_TRUE(lines.empty());
  // Four quarters add up to exactly 1.0 in binary, so this frame completes the period.
  log.add(work[3], 0.25, share[3]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("frames: 4 in 1.0 s, median 3.00 ms, worst 9.00 ms, 25.0% of the "
                          "screen redrawn"),
            std::string::npos)
      << lines[0];

  // The next period starts afresh.
  for (int i = 0; i < 4; ++i)
    log.add(0.0005, 0.25, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("frames: 4 in 1.0 s, median 0.50 ms, worst 0.50 ms, 0.0%"),
            std::string::npos)
      << lines[1];
}

}  // namespace
