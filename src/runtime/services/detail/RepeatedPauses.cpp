/*
 * Holds back lines that repeat a pause cycle and replaces them with a count. take compares a line
 * with the cycle in progress, or looks for a cycle at the end of written_; drain ends the cycle.
 * Lines join written_ when they are given back, so counted repeats are not in it.
 */
#include "runtime/services/detail/RepeatedPauses.h"

#include <algorithm>

namespace rt {

namespace {

constexpr std::size_t kLongestCycle = 4;
constexpr const char* kPause = "session-end";

}  // namespace

std::vector<LogOutput> RepeatedPauses::take(const LogLine& line) {
  std::vector<LogOutput> out;
  if (cycle_ > 0) {
    // written_ doesn't change during a cycle, so its last cycle_ lines serve as the pattern: with
    // 4 lines, cycle_ 2 and one line held, the index is 4 - 2 + 1 = 3.
    if (line == written_[written_.size() - cycle_ + held_.size()]) {
      held_.push_back(line);
      if (held_.size() == cycle_) {
        ++times_;
        held_.clear();
      }
      return out;
    }
    out = drain();
  }
  // The shortest cycle wins. After A B A B, with B a session end, a new A fails at length 1 and
  // matches at length 2. A line that just broke one cycle can begin another here.
  for (std::size_t length = 1; 2 * length <= written_.size(); ++length) {
    if (written_[written_.size() - length] != line || !isRepeatedPause(length)) continue;
    cycle_ = length;
    held_ = {line};
    if (held_.size() == cycle_) {
      times_ = 1;
      held_.clear();
    }
    return out;
  }
  out.push_back({line});
  remember(line);
  return out;
}

std::vector<LogOutput> RepeatedPauses::drain() {
  std::vector<LogOutput> out;
  if (times_ > 0) out.push_back({{}, cycle_, times_});
  const std::vector<LogLine> held = std::move(held_);
  cycle_ = 0;
  times_ = 0;
  held_.clear();
  for (const LogLine& line : held) {
    out.push_back({line});
    remember(line);
  }
  return out;
}

void RepeatedPauses::remember(const LogLine& line) {
  written_.push_back(line);
  if (written_.size() > 2 * kLongestCycle) written_.pop_front();
}

bool RepeatedPauses::isRepeatedPause(std::size_t length) const {
  const auto last = written_.end() - static_cast<std::ptrdiff_t>(length);
  const auto before = last - static_cast<std::ptrdiff_t>(length);
  return std::equal(before, last, last) &&
         std::any_of(last, written_.end(), [](const LogLine& l) { return l.kind == kPause; });
}

}  // namespace rt
