/*
 * Sums up frames as they are added; the frame that fills the period triggers the line and empties
 * the totals.
 */
#include "runtime/window/FrameTimeLog.h"

#include <algorithm>
#include <cstdio>

#include "runtime/device/Log.h"

namespace rt {

std::string frameTimeLine(std::vector<double> workSeconds, double elapsedSeconds,
                          double redrawnShare) {
  if (workSeconds.empty()) return "frames: none";
  // nth_element reorders the list, hence the by-value parameter. An even count takes the upper
  // middle: 1, 2, 3 and 4 ms give 3 ms.
  const auto middle = workSeconds.begin() + static_cast<std::ptrdiff_t>(workSeconds.size() / 2);
  std::nth_element(workSeconds.begin(), middle, workSeconds.end());
  const double median = *middle;
  const double worst = *std::max_element(workSeconds.begin(), workSeconds.end());
  char line[160];
  std::snprintf(line, sizeof line,
                "frames: %zu in %.1f s, median %.2f ms, worst %.2f ms, %.1f%% of the screen "
                "redrawn",
                workSeconds.size(), elapsedSeconds, median * 1000, worst * 1000,
                redrawnShare * 100);
  return line;
}

void FrameTimeLog::add(double workSeconds, double elapsedSeconds, double redrawnShare) {
  work_.push_back(workSeconds);
  elapsed_ += elapsedSeconds;
  redrawn_ += redrawnShare;
  if (elapsed_ >= period_) flush();
}

void FrameTimeLog::flush() {
  // add() pushes a frame before flushing, so the division never meets an empty list.
  log::debug(frameTimeLine(work_, elapsed_, redrawn_ / static_cast<double>(work_.size())));
  work_.clear();
  elapsed_ = 0;
  redrawn_ = 0;
}

}  // namespace rt
