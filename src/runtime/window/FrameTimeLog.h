#pragma once

#include <string>
#include <vector>

namespace rt {

// Gathers the window's frame times and the share of the screen each frame redrew, and every
// few seconds (of frame time handed in) writes a debug line: frames, median and worst time, and
// the share redrawn over the period. Only what is measured is reported, nothing is estimated.
class FrameTimeLog {
 public:
  explicit FrameTimeLog(double periodSeconds = 5) : period_(periodSeconds) {}

  // One frame: the time it took to run and draw, the time since the last one, and the share of
  // the screen it redrew (0 when it drew nothing).
  void add(double workSeconds, double elapsedSeconds, double redrawnShare);

 private:
  void flush();

  double period_;
  double elapsed_ = 0;
  double redrawn_ = 0;
  std::vector<double> work_;
};

// "frames: 300 in 5.0 s, median 1.2 ms, worst 4.5 ms, 3.1% of the screen redrawn"
std::string frameTimeLine(std::vector<double> workSeconds, double elapsedSeconds,
                          double redrawnShare);

}  // namespace rt
