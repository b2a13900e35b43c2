/*
 * Adds points, caps the sum and reports progress before any win; a score of 20 reports 40 percent.
 */
#include "levels/minigames/components/ScoringComponent.h"

void ScoringComponent::addScore(int value) {
  score_ += value;
  if (score_ >= maxScore) {
    score_ = maxScore;
    scorePercentageUpdated.dispatch(100);
    gameWon.dispatch();
    return;
  }
  scorePercentageUpdated.dispatch(score_ * 100.0 / maxScore);
}
