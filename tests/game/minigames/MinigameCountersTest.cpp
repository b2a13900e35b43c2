/*
 * Covers the counting behind a minigame and the bar that shows it. Score reports go through
 * ScoringComponent, which turns points into a percentage and announces the win; misses go through
 * HealthPointsComponent, which announces each lost point and then the loss. The tests hook
 * listeners to these signals, or call the progress bar directly, and let stage time pass so that
 * its animations can be measured part way and at their end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/minigames/components/HealthPointsComponent.h"
#include "levels/minigames/components/ScoringComponent.h"
#include "levels/minigames/views/MinigameProgressBar.h"
#include "minigames/MinigameStageTest.h"

namespace {

TEST(ScoringComponentTest, ReportsThePercentageAndWinsAtFifty) {
  struct Case {
    std::vector<int> points;
    double lastPercentage;
    int wins;
  };
  // The score stops at 50: 49 and 2 make 51 but report 100 percent. The win is announced again by
  // each report that finds the score full, even one of 0 points, so {50, 7, 0} gives three wins.
  // Whoever listens has to cope with repeats.
  const Case cases[] = {
      {{0}, 0, 0}, {{10, 0}, 20, 0}, {{49, 2}, 100, 1}, {{50}, 100, 1}, {{50, 7, 0}, 100, 3},
  };
  for (const auto& c : cases) {
    ScoringComponent scoring;
    // Starts at a value no report can give, so a report of 0 percent is told apart from no report.
    double percentage = -1;
    int wins = 0;
    scoring.scorePercentageUpdated.add([&](double p) { percentage = p; });
    scoring.gameWon.add([&] { ++wins; });
    for (const int p : c.points)
      scoring.addScore(p);
    EXPECT_DOUBLE_EQ(percentage, c.lastPercentage) << c.points.size() << " reports";
    EXPECT_EQ(wins, c.wins) << c.points.size() << " reports";
    EXPECT_LE(scoring.score(), ScoringComponent::maxScore);
  }
}

class MinigameCountersTest : public MinigameStageTest {};

TEST_F(MinigameCountersTest, TheFirstThreeMissesSoundAndTakeATokenTheFourthOnlyLoses) {
  HealthPointsComponent health;
  const auto bar = rt::create<MinigameProgressBar>();
  layer(Displayer::TUTORIAL_LAYER)->addChild(bar);
  std::vector<int> left;
  int losses = 0;
  health.healthPointLost.add([&](int points) { left.push_back(points); });
  // The bar listens to the same signal as the test, so the tokens checked at the end were taken by
  // the component's own reports.
  health.healthPointLost.add(bar, &MinigameProgressBar::updateHealth);
  health.gameLost.add([&] { ++losses; });
  // The fourth miss finds no point left: it sends gameLost but neither a sound nor a
  // healthPointLost, which is why left ends at 0.
  for (int miss = 1; miss <= 4; ++miss) {
    health.loseHealthPoint();
    host->runFrames(1);
    EXPECT_EQ(starts(HealthPointsComponent::LIFE_LOST_SOUND), std::min(miss, 3)) << miss;
    EXPECT_EQ(losses, miss == 4 ? 1 : 0) << miss;
  }
  EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
  const auto& tokens = bar->tokens();
  ASSERT_EQ(tokens.size(), 3u);
  for (const auto& token : tokens)
    EXPECT_FALSE(token->isHealthy) << "token " << token->id;
}

TEST_F(MinigameCountersTest, TokensFallFromTheTopAndTheFrameFollowsTheLastToFinish) {
  const auto bar = rt::create<MinigameProgressBar>();
  layer(Displayer::TUTORIAL_LAYER)->addChild(bar);
  const auto view = std::dynamic_pointer_cast<rt::Container>(bar->getChildAt(0));
  const auto hpBackground = view->getChildByName("hpBackground");
  // The number is the points remaining, and the token at that index is the one lost: 2 takes
  // tokens()[2] and leaves tokens()[1].
  bar->updateHealth(2);
  EXPECT_FALSE(bar->tokens()[2]->isHealthy);
  EXPECT_TRUE(bar->tokens()[1]->isHealthy);
  host->wait(0.2);
  // Comes 0.2 s after the first loss, while tokens may still be falling. The frame has to end
  // where the later loss sends it, not where the earlier one did.
  bar->updateHealth(1);
  host->wait(3);
  EXPECT_DOUBLE_EQ(hpBackground->y(), bar->tokens()[0]->getYPos())
      << "two quick losses: the frame ends at the second token's place";
  const auto health = std::dynamic_pointer_cast<rt::Container>(view->getChildByName("hp_2"))
                          ->getChildByName("health");
  EXPECT_FALSE(health->visible());
  bar->updateHealth(0);
  host->wait(3);
  EXPECT_DOUBLE_EQ(hpBackground->y(), view->getChildByName("barBackground")->y() - 3);
}

TEST_F(MinigameCountersTest, TheFillHeadsForEachReportFromWhereItIs) {
  const auto bar = rt::create<MinigameProgressBar>();
  layer(Displayer::TUTORIAL_LAYER)->addChild(bar);
  const auto view = std::dynamic_pointer_cast<rt::Container>(bar->getChildAt(0));
  const auto mask = view->getChildByName("barMask");
  EXPECT_DOUBLE_EQ(mask->scaleY(), 0);
  bar->updateProgress(50);
  host->wait(0.25);
  const double midway = mask->scaleY();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 0.5);
  // The second report comes at 0.25 s. A fill still on the first clock would be done by 0.65 s,
  // when the mask is read next; restarted, it needs until 0.75 s.
  bar->updateProgress(50);
  host->wait(0.4);
  EXPECT_LT(mask->scaleY(), 0.5) << "a repeated report restarts the 0.5 s clock";
  host->wait(0.2);
  EXPECT_DOUBLE_EQ(mask->scaleY(), 0.5);
  bar->updateProgress(100);
  host->wait(0.6);
  EXPECT_DOUBLE_EQ(mask->scaleY(), 1);
}

TEST_F(MinigameCountersTest, TheStripesScrollForEverAndTheWinAnimationEndsInTheFullBar) {
  const auto bar = rt::create<MinigameProgressBar>();
  layer(Displayer::TUTORIAL_LAYER)->addChild(bar);
  const auto view = std::dynamic_pointer_cast<rt::Container>(bar->getChildAt(0));
  const auto stripes = std::dynamic_pointer_cast<rt::Container>(view->getChildByName("bar"));
  const auto first = stripes->getChildByName("bar_0");
  // Goes just past the 9 s mark, so the stripe has already begun its next round; the tolerance of
  // 2 covers that bit of travel.
  host->wait(9.05);
  EXPECT_NEAR(first->y(), MinigameProgressBar::STRIPE_RESTART, 2)
      << "the first stripe arrived at 9 s and started again";
  host->wait(40);
  EXPECT_GT(first->y(), MinigameProgressBar::STRIPE_TOP);
  EXPECT_LT(first->y(), MinigameProgressBar::STRIPE_RESTART + 1);

  int completes = 0;
  bar->progressComplete.add([&] { ++completes; });
  bar->doProgressCompleteAnimation();
  host->wait(0.1);
  EXPECT_TRUE(view->getChildByName("barBackground")->visible());
  host->wait(3);
  EXPECT_EQ(completes, 1);
  const auto full = view->getChildByName("barComplete");
  EXPECT_TRUE(full->visible());
  EXPECT_DOUBLE_EQ(full->alpha(), 1);
  EXPECT_FALSE(stripes->visible());
}

}  // namespace
