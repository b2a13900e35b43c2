#pragma once

#include "runtime/signal/Signal.h"

// Turns a game's points into the run's progress. Promises:
// - the score starts at 0 and never exceeds maxScore;
// - every addScore reports the score as a percentage (twice the score); one that reaches
//   maxScore reports 100 and then gameWon, also when it was reached before.
class ScoringComponent {
 public:
  static constexpr int maxScore = 50;

  void addScore(int value);
  int score() const { return score_; }

  rt::Signal<double> scorePercentageUpdated;
  rt::Signal<> gameWon;

 private:
  int score_ = 0;
};
