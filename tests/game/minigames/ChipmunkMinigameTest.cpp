/*
 * Steps the chipmunk minigame on a test stage with random draws fixed at 0, so that roads fill and
 * stones light at known times. A road fills piece by piece and then lights its stone; a tap in
 * time scores, starts a dance and darkens the road, while a stone left alone costs a life and
 * freezes the game. The fixture's start records scores and misses, and waitLit brings a test to
 * the moment a stone lights, from which the later waits are measured. Some tests light stones
 * directly with showHighlight to avoid waiting for the roads.
 */
#include <gtest/gtest.h>

#include "data/SoundBootstrap.h"
#include "levels/minigames/chipmunkminigame/Chipmunk.h"
#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "levels/minigames/chipmunkminigame/Fireflies.h"
#include "levels/minigames/chipmunkminigame/LightButtons.h"
#include "levels/minigames/chipmunkminigame/LightRoads.h"
#include "levels/minigames/chipmunkminigame/Lights.h"
#include "minigames/MinigameStageTest.h"
#include "runtime/anim/Clock.h"
#include "runtime/anim/DelayedCall.h"

namespace {

constexpr const char* CHIPMUNK = "level.chipmunk_minigame";
using CM = ChipmunkMinigame;

// With every draw 0 the first road (pink) starts filling 1.5 s into the run and is full 1.5 s
// later; the scheduler then comes every 1.5 s.
class ChipmunkMinigameTest : public MinigameStageTest {
 protected:
  void start() {
    // Constant draws leave no spread in the schedule, and the exact waits in the tests rely on
    // that.
    game = startMinigame<ChipmunkMinigame>(
        CHIPMUNK, [](ChipmunkMinigame& level) { level.setRandomSource([] { return 0.0; }); });
    game->scoreUpdated.add([this](int p) { points.push_back(p); });
    game->healthLost.add([this] { ++misses; });
    host->runFrames(1);
  }
  // The type must name one of the level's stones, as the result is dereferenced unchecked.
  StoneButton& stone(const char* type) const { return *game->getStones()->button(type); }
  void tap(const char* type) { host->tap(centreOf(*game->getStones()->button(type))); }
  // Runs until the stone lights; false when it does not within the time.
  bool waitLit(const char* type, double seconds = 6) {
    for (int f = 0; f < seconds * 60; ++f) {
      if (stone(type).isLit) return true;
      host->runFrames(1);
    }
    // The loop looks before each frame, so this last look catches a stone lit by the final one.
    return stone(type).isLit;
  }

  std::shared_ptr<ChipmunkMinigame> game;
  std::vector<int> points;
  int misses = 0;
};

TEST_F(ChipmunkMinigameTest, TheFirstRoadFillsPieceByPieceAndLightsItsStone) {
  start();
  const auto& pink = *game->getRoads()->getRoads()[0];
  host->wait(1.45);
  EXPECT_FALSE(pink.isFilling());
  host->wait(0.1);
  EXPECT_TRUE(pink.isFilling());
  // 2.3 s into the run the fill is about 0.8 s into its 1.5 s, so some of the eight pieces are lit
  // but not all.
  host->wait(0.75);
  EXPECT_GT(pink.litPieces(), 1);
  EXPECT_LT(pink.litPieces(), 8);
  EXPECT_FALSE(stone(CM::PINK_LIGHT).isLit);
  ASSERT_TRUE(waitLit(CM::PINK_LIGHT, 1));
  EXPECT_EQ(pink.litPieces(), 8);
}

TEST_F(ChipmunkMinigameTest, ALitStoneTakesATapUntilItGoesOutAndATapInTheFlickerCounts) {
  start();
  ASSERT_TRUE(waitLit(CM::PINK_LIGHT));
  const auto light = stone(CM::PINK_LIGHT).getPicture()->getChildByName("light");
  // This moment lies in the flicker that ends the 5.3 s window. The light picture is hidden in its
  // dark phases while the stone still counts as lit, so the tap must go by isLit and not by what
  // is visible.
  host->wait(3.5 + 0.05);
  EXPECT_FALSE(light->visible()) << "a dark phase of the flicker";
  tap(CM::PINK_LIGHT);
  EXPECT_EQ(points, (std::vector<int>{2}));
  EXPECT_FALSE(stone(CM::PINK_LIGHT).isLit);
  EXPECT_EQ(game->getFireflies()->glowing(CM::PINK_LIGHT), 6);
  EXPECT_TRUE(game->getLights()->visible());
  EXPECT_EQ(game->getRoads()->getRoads()[0]->litPieces(), 0) << "its road went dark";
  host->wait(0.5);
  tap(CM::PINK_LIGHT);
  EXPECT_EQ(points.size(), 1u) << "a dark stone takes no tap";
}

TEST_F(ChipmunkMinigameTest, AnUntappedStoneGoesOutAfterItsWindowAndFreezesTheGameForTwoSeconds) {
  start();
  ASSERT_TRUE(waitLit(CM::PINK_LIGHT));
  // The window is 5.3 s: at 5.25 s the stone still holds, at 5.35 s it has gone out.
  host->wait(5.3 - 0.05);
  EXPECT_EQ(misses, 0);
  host->wait(0.1);
  EXPECT_EQ(misses, 1);
  EXPECT_TRUE(game->isStopped());
  EXPECT_FALSE(game->getLights()->visible());
  EXPECT_FALSE(game->getChipmunk()->isDancing());
  EXPECT_EQ(game->getRoads()->idleCount(), 4u);
  for (const auto& road : game->getRoads()->getRoads())
    EXPECT_EQ(road->litPieces(), 0);
  for (const auto& s : game->getStones()->getButtons())
    EXPECT_FALSE(s->isLit);
  // Read just after the freeze begins, to compare with the values near its end.
  const double countdown = game->getRoads()->getCountdown();
  const double levelup = game->getLevelupCounter();
  // Reaches about 1.95 s of the 2 s freeze; the 0.15 s further down pass its end.
  host->wait(1.9);
  EXPECT_DOUBLE_EQ(game->getRoads()->getCountdown(), countdown) << "the schedule stands still";
  EXPECT_DOUBLE_EQ(game->getLevelupCounter(), levelup);
  stone(CM::BLUE_LIGHT).showHighlight();
  EXPECT_FALSE(stone(CM::BLUE_LIGHT).isLit) << "a held stone asked to light stays unlit";
  host->wait(0.15);
  EXPECT_FALSE(game->isStopped());
  stone(CM::BLUE_LIGHT).showHighlight();
  EXPECT_TRUE(stone(CM::BLUE_LIGHT).isLit);
}

TEST_F(ChipmunkMinigameTest, TwoQuickTapsQueueTwoDancesAndTheLightsStayOnUntilBothEnd) {
  start();
  auto& blue = stone(CM::BLUE_LIGHT);
  auto& yellow = stone(CM::YELLOW_LIGHT);
  // Lights both stones directly, as the roads would fill them one after the other and too far
  // apart for two quick taps.
  blue.showHighlight();
  yellow.showHighlight();
  host->runFrames(1);
  tap(CM::BLUE_LIGHT);
  tap(CM::YELLOW_LIGHT);
  const auto& chip = *game->getChipmunk();
  EXPECT_EQ(chip.danceQueue, (std::vector<std::string>{"dance_0", "dance_2"}));
  // At 1.2 s the blue dance still runs, and at 1.5 s its 1.4 s are over and the queued yellow one
  // has begun. The sound is due by 1.9 s, and by 2.8 s both dances have ended.
  host->wait(1.2);
  EXPECT_EQ(chip.currentPose().first, "dance_0");
  host->wait(0.3);
  EXPECT_EQ(chip.currentPose().first, "dance_2") << "the blue dance lasts 1.4 s";
  EXPECT_EQ(starts(SoundBootstrap::SOUND_KISS), 0);
  host->wait(0.4);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_KISS), 1) << "at the yellow dance's fourth pose";
  EXPECT_TRUE(game->getLights()->visible());
  host->wait(0.9);
  EXPECT_FALSE(chip.isDancing());
  EXPECT_FALSE(game->getLights()->visible());
}

TEST_F(ChipmunkMinigameTest, WhilePausedALitStoneHoldsItsWindowAndGoesOnFromThereAfter) {
  start();
  ASSERT_TRUE(waitLit(CM::PINK_LIGHT));
  host->wait(2);
  bool outsiderRan = false;
  // The owner passed with the delayed call. It belongs to no part of the scene, so the level's
  // pause must leave the call running; the local keeps it alive until the call has come.
  const auto outsider = std::make_shared<int>();
  rt::anim::delayedCall(1, {outsider, [&] { outsiderRan = true; }});
  game->pause();
  host->wait(10);
  EXPECT_TRUE(stone(CM::PINK_LIGHT).isLit);
  EXPECT_EQ(misses, 0);
  EXPECT_TRUE(outsiderRan) << "a call the scene does not own is not held";
  game->resume();
  // 2 s of the 5.3 s window were used before the pause, which leaves 3.3 s: no miss after 3.2 s,
  // one after 3.4 s.
  host->wait(3.3 - 0.1);
  EXPECT_EQ(misses, 0);
  host->wait(0.2);
  EXPECT_EQ(misses, 1);
}

TEST_F(ChipmunkMinigameTest, LevelUpsShortenTheWindowToItsFloor) {
  struct Row {
    int levelUps;
    double window;
  };
  start();
  // Each level-up takes 0.7 s off, so four give 5.3 − 2.8 = 2.5. A fifth would give 1.8 and is
  // held at the floor of 2.1, as are nine.
  for (const Row& row : {Row{0, 5.3}, Row{1, 4.6}, Row{4, 2.5}, Row{5, 2.1}, Row{9, 2.1}}) {
    auto s = rt::create<StoneButton>(AssetFactory::getAsset("chipmunkgame.pink_button_view"),
                                     CM::PINK_LIGHT);
    for (int i = 0; i < row.levelUps; ++i)
      s->increaseSpeed();
    // The whole window is the steady light plus the flicker steps, each lasting delta.
    EXPECT_NEAR(s->highlightDuration + StoneButton::FLICKER_STEPS * s->delta, row.window, 1e-9)
        << row.levelUps;
  }
  auto roads = rt::create<LightRoads>([] { return 0.0; });
  // Seven level-ups bring the schedule and the fill down to the values below, spreads included.
  for (int i = 0; i < 7; ++i)
    roads->increaseSpeed();
  EXPECT_NEAR(roads->scheduleTime(), 0.4, 1e-9);
  EXPECT_NEAR(roads->scheduleSpread(), 0.3, 1e-9);
  EXPECT_NEAR(roads->getRoads()[0]->fillTime(), 0.6, 1e-9);
  EXPECT_NEAR(roads->getRoads()[0]->fillSpread(), 0.4, 1e-9);
}

// A win ends the run paused in the middle of a dance; next drops the scene. Whatever lets every
// paused call go later (the device coming back, another game's resume) must find nothing of it.
TEST_F(ChipmunkMinigameTest, NothingOfADroppedSceneRunsWhenEveryPausedCallIsLetGo) {
  start();
  ASSERT_TRUE(waitLit(CM::PINK_LIGHT));
  stone(CM::BLUE_LIGHT).showHighlight();
  host->runFrames(1);
  tap(CM::BLUE_LIGHT);
  host->wait(0.3);
  const std::weak_ptr<LightButtons> stones = game->getStones();
  const std::weak_ptr<Chipmunk> chip = game->getChipmunk();
  const std::weak_ptr<LightRoads> roads = game->getRoads();
  // The blue tap's 2 points, these 46 and the pink tap's 2 make 50, so the win falls while the
  // chipmunk is still dancing.
  game->scoreUpdated.dispatch(46);
  tap(CM::PINK_LIGHT);
  host->wait(2);
  ASSERT_TRUE(buttonShown(GenericUI::NEXT_BUTTON)) << "won";
  pressButton(GenericUI::NEXT_BUTTON);
  // Taken after the scene is dropped; a larger number at the end would mean that something of it
  // still scored.
  const auto reported = points.size();
  LevelManager::getInstance()->deactivate();
  LevelManager::getInstance()->activate();
  rt::anim::resumeAll();
  host->wait(8);
  // The fixture's game still holds the level, so these expire only if the level itself has
  // released its parts.
  EXPECT_TRUE(stones.expired());
  EXPECT_TRUE(chip.expired());
  EXPECT_TRUE(roads.expired());
  EXPECT_EQ(points.size(), reported);
  EXPECT_EQ(misses, 0);
}

}  // namespace
