/*
 * Drives the pony minigame's belt and hammer on a stage and checks scores, misses, sounds,
 * speed-ups and the hint. Tests begin with start(), which scripts the random draws so that the
 * look of new items is known, and which gathers the level's reports in points and misses. Items
 * are then set at chosen places on the belt and tapped or let go, and time is run forward before
 * the outcome is read, since a strike lands later than its tap.
 */
#include <gtest/gtest.h>

#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/ponyminigame/BreakingHorseshoeAnimation.h"
#include "levels/minigames/ponyminigame/Curtain.h"
#include "levels/minigames/ponyminigame/Hammer.h"
#include "levels/minigames/ponyminigame/HorseshoeAssemblyLine.h"
#include "levels/minigames/ponyminigame/HorseshoeItem.h"
#include "levels/minigames/ponyminigame/HorseshoePool.h"
#include "levels/minigames/ponyminigame/Pony.h"
#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "minigames/MinigameStageTest.h"

namespace {

constexpr const char* PONY = "level.horsey_minigame";
// Look draws, style then kind: 0.2 a stage-0 shoe, 0.05 a cupcake, 0.95 a finished shoe.
constexpr double STAGE0 = 0.2, CUPCAKE = 0.05, FINISHED = 0.95;

class PonyMinigameTest : public MinigameStageTest {
 protected:
  // The draws are handed over before the level's first start, so the first item already follows
  // them. The listeners are added after it, so points and misses hold only what is reported from
  // then on.
  void start(GenericMinigameLevel::RandomSource rules) {
    game = startMinigame<PonyMinigame>(
        PONY, [&](PonyMinigame& level) { level.setRandomSource(std::move(rules)); });
    game->scoreUpdated.add([this](int p) { points.push_back(p); });
    game->healthLost.add([this] { ++misses; });
    host->runFrames(1);
  }
  // Needs at least one item in play, as front() of an empty list is undefined.
  std::shared_ptr<HorseshoeItem> first() const { return game->getPool()->inPlay().front(); }
  rt::Point centre(const rt::DisplayObject& o) const {
    const auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // Puts the item at x on the belt and taps its visible picture: its front end, the first of it
  // out of the curtain.
  void tapAt(HorseshoeItem& item, double x) {
    item.setX(x);
    const auto b = item.getHotspot()->getBounds(nullptr);
    // Five units inside the right edge, at half height: bounds from 560 with a width of 80 are
    // tapped at 635.
    host->tap({b.x + b.width - 5, b.y + b.height / 2});
  }
  // 600 is well right of the line at 442, and 0.4 s outlasts the hammer's 0.35 s, so strikes can
  // follow one another.
  void strike(HorseshoeItem& item) {
    tapAt(item, 600);
    host->wait(0.4);
  }

  std::shared_ptr<PonyMinigame> game;
  std::vector<int> points;
  int misses = 0;
};

TEST_F(PonyMinigameTest, ATapCountsFromX442OnAndNotWhileTheHammerIsBusy) {
  start([] { return STAGE0; });
  const auto item = first();
  tapAt(*item, 441);
  host->wait(0.4);
  EXPECT_TRUE(points.empty()) << "441 is left of the line";
  tapAt(*item, 442);
  EXPECT_TRUE(game->getHammer()->isActive);
  // Only 0.1 s after the first tap, so the hammer is still busy and the next tap must be lost.
  host->wait(0.1);
  tapAt(*item, 442);
  host->wait(0.4);
  EXPECT_EQ(points, (std::vector<int>{1})) << "the second tap came within 0.35 s";
  EXPECT_EQ(starts(SoundBootstrap::SOUND_HAMMER), 1);
  EXPECT_FALSE(game->getHammer()->isActive);
}

TEST_F(PonyMinigameTest, AStageZeroShoeTakesThreeStrikesThenShinesAndLeavesForFree) {
  start([] { return STAGE0; });
  const auto item = first();
  ASSERT_EQ(item->stage(), 0);
  for (int stage = 1; stage <= 3; ++stage) {
    strike(*item);
    EXPECT_EQ(item->stage(), stage);
  }
  EXPECT_EQ(points, (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(item->isMaxUpgrade());
  EXPECT_EQ(starts(SoundBootstrap::SOUND_STAR_SHINE), 0);
  // The strike has already waited 0.4 s, too short for the shine; 0.2 s more makes 0.6 s and
  // passes the 0.5 s mark.
  host->wait(0.2);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_STAR_SHINE), 1) << "0.5 s after the third strike";
  strike(*item);
  EXPECT_EQ(points.size(), 3u) << "a finished shoe takes no taps";
  item->setX(game->getPool()->xLimit + 200);
  host->runFrames(1);
  EXPECT_EQ(misses, 0);
}

TEST_F(PonyMinigameTest, AStruckCupcakeSplatsForNothingAndSaddensThePonyForTwoSeconds) {
  start([] { return CUPCAKE; });
  const auto item = first();
  ASSERT_TRUE(item->isCupcake);
  strike(*item);
  EXPECT_EQ(points, (std::vector<int>{0}));
  EXPECT_TRUE(item->isSplat);
  EXPECT_TRUE(game->getPony()->isSad());
  EXPECT_EQ(starts(SoundBootstrap::SOUND_PONY_SAD), 1);
  strike(*item);
  EXPECT_EQ(points.size(), 1u) << "a splatted cupcake takes no taps";
  // Two strikes took 0.8 s, so this brings the time since the first tap to about 2.1 s, just over
  // the two seconds of sadness.
  host->wait(1.3);
  EXPECT_FALSE(game->getPony()->isSad());
}

TEST_F(PonyMinigameTest, OnlyAnUnfinishedShoeLeavingTheScreenIsAMiss) {
  struct Case {
    double look;
    int misses;
  };
  for (const auto& c : {Case{STAGE0, 1}, Case{FINISHED, 0}, Case{CUPCAKE, 0}}) {
    // Each case starts a new level with its own listeners, but misses belongs to the fixture and
    // has to be cleared at the end of the loop.
    start([look = c.look] { return look; });
    const auto item = first();
    item->setX(game->getPool()->xLimit + item->getWidth() / 2 + 1);
    host->runFrames(2);
    EXPECT_EQ(misses, c.misses) << c.look;
    if (c.misses) {
      EXPECT_TRUE(game->getBreaking()->visible());
      EXPECT_EQ(starts(SoundBootstrap::SOUND_HORSESHOE_BREAK), 1);
    }
    LevelManager::getInstance()->exitCurrentLevel();
    misses = 0;
  }
}

TEST_F(PonyMinigameTest, ItemsComeEvery320UnitsOfBeltAndTheCurtainOpensForThem) {
  start([] { return STAGE0; });
  ASSERT_EQ(game->getPool()->inPlay().size(), 1u);
  const double spacing = PonyMinigame::SPAWN_LINE - HorseshoePool::SPAWN_X;
  // With 320 units at the start speed of 60, the second item is due after 5.33 s. The counts are
  // read 0.1 s before and 0.1 s after that.
  host->wait(spacing / HorseshoePool::START_SPEED - 0.1);
  EXPECT_EQ(game->getPool()->inPlay().size(), 1u);
  host->wait(0.2);
  EXPECT_EQ(game->getPool()->inPlay().size(), 2u);
  first()->setX(430);
  host->runFrames(1);
  EXPECT_TRUE(game->getCurtain()->isOpen()) << "an item is passing under it";
  // Moves the items, the new one included, well past the curtain, since one left under it would
  // hold it open.
  for (const auto& item : game->getPool()->inPlay())
    item->setX(900);
  host->runFrames(1);
  EXPECT_FALSE(game->getCurtain()->isOpen());
}

TEST_F(PonyMinigameTest, EveryEightSecondsTheBeltAndTheMachineSpeedUpToTheirLimits) {
  // Each speed-up adds 25 until the limit: 60 + 7 x 25 = 235, reached at the seventh.
  const double speeds[] = {60, 85, 110, 135, 160, 185, 210, 235, 235, 235};
  // Finished shoes cost nothing when they leave, so the run can go on untouched through all nine
  // speed-ups.
  start([] { return FINISHED; });
  // Shifts the readings to 0.1 s after each speed-up, so that none falls right on the change.
  host->wait(0.1);
  for (int levelUps = 0; levelUps < 10; ++levelUps) {
    if (levelUps > 0) host->wait(PonyMinigame::LEVELUP_TIME);
    EXPECT_DOUBLE_EQ(game->getPool()->speed(), speeds[levelUps]) << levelUps;
    for (const auto& item : game->getPool()->inPlay())
      EXPECT_DOUBLE_EQ(item->speed, speeds[levelUps]) << levelUps;
    const double interval = game->getMachine()->interval();
    // The sixth speed-up gives 0.8 - 0.05 x 6 = 0.5, where the interval stays.
    if (levelUps <= 6)
      EXPECT_NEAR(interval, 0.8 - 0.05 * levelUps, 1e-9) << levelUps;
    else
      EXPECT_NEAR(interval, 0.5, 1e-9) << levelUps << ": never below 0.5";
  }
  EXPECT_EQ(misses, 0);
}

TEST_F(PonyMinigameTest, AStrikeLandingAfterItsShoeLeftScoresNothingEvenOnItsNextTrip) {
  start([] { return STAGE0; });
  const auto item = first();
  item->setX(600);
  // The press alone sets the hammer going. The finger stays down while the shoe is moved off the
  // belt, so the strike is still under way when its target leaves.
  host->press(centre(*item->getHotspot()));
  ASSERT_TRUE(game->getHammer()->isActive);
  item->setX(game->getPool()->xLimit + 100);
  host->runFrames(1);
  EXPECT_EQ(misses, 1);
  host->release({0, 0});
  // Long enough for the hammer to come down; both the score and the shoe's stage must be untouched
  // by it.
  host->wait(0.4);
  EXPECT_TRUE(points.empty()) << "the hammer fell on a shoe that was gone";
  EXPECT_EQ(item->stage(), 0);
}

TEST_F(PonyMinigameTest, TheHintPointsAtTheLeadingShoeOnceTwoAreOutAndEndsWithAPause) {
  start([] { return STAGE0; });
  const auto hand = game->getPointerForTests();
  host->wait(1);
  EXPECT_FALSE(game->isHintShowing()) << "a single item gets no hint";
  // Six seconds in all: past the second item, due at about 5.33 s, and well before a third.
  host->wait(5);
  ASSERT_EQ(game->getPool()->inPlay().size(), 2u);
  EXPECT_TRUE(game->isHintShowing());
  EXPECT_DOUBLE_EQ(hand->x(), first()->x());
  EXPECT_TRUE(hand->visible());

  // Opening the settings is the pause, and closing them lets the game go on.
  pressButton(GenericUI::SETTINGS_BUTTON);
  closeSettings();
  host->wait(1);
  EXPECT_FALSE(game->isHintShowing());
  EXPECT_DOUBLE_EQ(hand->alpha(), 0) << "the stopped hand fades out wholly";
  host->wait(6);
  EXPECT_FALSE(game->isHintShowing()) << "a pause ended the hint for good";
}

}  // namespace
