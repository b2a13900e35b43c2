#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace rt {

// One line of the analytics log, as far as repeats go: its kind and its text.
struct LogLine {
  std::string kind;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// What to append: a line, or the count of cycles that repeated the lines before them.
struct LogOutput {
  LogLine line;
  std::size_t cycleLines = 0;  // non-zero for a count: the cycle's length in lines
  std::size_t times = 0;
};

// Folds pauses and resumes that repeat the one just written into a count. Promises:
// - once a cycle of up to four lines holding a session end (a pause) has been written twice in a
//   row, its next repeats are held back instead of written, and counted once whole;
// - the first line that breaks the repeat gives the count, then whatever part of a cycle was held,
//   then itself; drain() gives the same at the end of a run;
// - every other line is given back at once, so nothing but the repeats is ever held.
class RepeatedPauses {
 public:
  std::vector<LogOutput> take(const LogLine& line);
  std::vector<LogOutput> drain();

 private:
  void remember(const LogLine& line);
  // Whether the last 2 x length lines given back are one pause cycle twice.
  bool isRepeatedPause(std::size_t length) const;

  std::deque<LogLine>
      written_;            // the last lines given back (two of the longest cycle), newest last
  std::size_t cycle_ = 0;  // the length of the cycle being repeated; 0 when none
  std::size_t times_ = 0;
  std::vector<LogLine> held_;  // the part of the next repeat seen so far
};

}  // namespace rt
