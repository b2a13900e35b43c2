/*
 * Runs the kitty minigame on a test stage with scripted random draws, so that a test can decide
 * what a balloon is and where it hangs. A typical test starts the level, places balloons in the
 * pool, presses a cushion and lets time pass; the jump then pops what it meets, and the fixture
 * gathers the score and miss reports. Others read the pool, the hint hand or the drawn screen.
 * Because start() creates the game, it has to come before the helpers that place balloons or press
 * cushions.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

#include "components/tutorial/Tutorial.h"
#include "components/tutorial/TutorialPointer.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/kittyminigame/BalloonDebris.h"
#include "levels/minigames/kittyminigame/BalloonPool.h"
#include "levels/minigames/kittyminigame/Kitty.h"
#include "levels/minigames/kittyminigame/KittyCushion.h"
#include "levels/minigames/kittyminigame/KittyMinigame.h"
#include "minigames/MinigameStageTest.h"
#include "minigames/TouchPlayers.h"
#include "runtime/anim/Tween.h"

namespace {

constexpr const char* KITTY = "level.kitty_minigame";
// Type draws: below 0.6 a one-point balloon, 0.65 the bonus, 0.7 and above a bomb.
constexpr double RED = 0.0, BONUS = 0.65, BOMB = 0.8;
constexpr int PURPLE_CUSHION = 1;

class KittyMinigameTest : public MinigameStageTest {
 protected:
  // Draws come from the front of the queue and, once it is empty, from fallback, so the level
  // cannot run out of numbers.
  void start() {
    game = startMinigame<KittyMinigame>(KITTY, [this](KittyMinigame& level) {
      level.setRandomSource([this] {
        if (draws.empty()) return fallback;
        const double r = draws.front();
        draws.pop_front();
        return r;
      });
    });
    game->scoreUpdated.add([this](int p) { points.push_back(p); });
    game->healthLost.add([this] { ++misses; });
    host->runFrames(1);
  }
  // A balloon of the drawn type held still at a place of the scene.
  std::shared_ptr<BalloonItem> balloonAt(double type, rt::Point at, int column = 1) {
    // The second draw is the type: a bomb queues 0.0, 0.8, 0.0, 0.5, 0.5. Replacing the whole
    // queue also drops leftover draws, which would otherwise shift the type to the wrong place.
    draws = {0.0, type, 0.0, 0.5, 0.5};
    auto& pool = *game->getPool();
    pool.generateBalloonItem(column, {704, 52}, {654, 340});
    const auto balloon = pool.inPlay().back();
    // Generating has already set the balloon flying; with its tweens left alive it would drift
    // from the place set below.
    rt::tween::killTweensOf(balloon);
    balloon->setPosition(at.x, at.y);
    return balloon;
  }
  // The release is sent at the same spot because a cushion released elsewhere stays held and
  // ignores its next press.
  void pressCushion(int index) {
    const auto p = centreOf(*game->getCushions()[static_cast<std::size_t>(index)]->getHotspot());
    host->press(p);
    host->release(p);
  }
  // Just inside the cat's jump above the purple cushion.
  static constexpr rt::Point IN_REACH = {721, 450};

  std::shared_ptr<KittyMinigame> game;
  std::deque<double> draws;
  double fallback = RED;
  std::vector<int> points;
  int misses = 0;
};

TEST_F(KittyMinigameTest, AJumpPopsABombAndABalloonTogetherAndBothCount) {
  start();
  // Both hang within one jump, 30 apart. The bomb reports 0 points and a miss, the balloon 1
  // point, hence {0, 1}.
  const auto bomb = balloonAt(BOMB, IN_REACH);
  const auto red = balloonAt(RED, {IN_REACH.x + 30, IN_REACH.y});
  ASSERT_TRUE(bomb->isBomb);
  pressCushion(PURPLE_CUSHION);
  host->wait(0.15);
  EXPECT_EQ(points, (std::vector<int>{0, 1}));
  EXPECT_EQ(misses, 1);
  EXPECT_TRUE(game->getKitty()->isBurned);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_BOMB_POP), 1);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_BALLOON_POP), 1);
  EXPECT_TRUE(game->getPool()->inPlay().empty());
  host->wait(0.3);
  const auto debris = game->getDebris()->clipAt(1);
  EXPECT_TRUE(debris->getChildByName("red")->visible()) << "the balloon leaves its pieces";
  EXPECT_FALSE(debris->getChildByName("bonus")->visible());
}

TEST_F(KittyMinigameTest, AfterABombPressesAreIgnoredUntilTheCatIsIdleAgain) {
  start();
  balloonAt(BOMB, IN_REACH);
  pressCushion(PURPLE_CUSHION);
  host->wait(0.15);
  ASSERT_TRUE(game->getKitty()->isBurned);
  // This press finds the cat burned, 0.15 s after the jump began. The press that works comes at
  // 0.15 + 0.2 + 1.3 = 1.65 s.
  pressCushion(0);
  host->wait(0.2);
  EXPECT_DOUBLE_EQ(game->getKitty()->x(), 721) << "a burned cat does not move";
  host->wait(1.3);
  EXPECT_FALSE(game->getKitty()->isBurned);
  pressCushion(0);
  EXPECT_DOUBLE_EQ(game->getKitty()->x(), 386);
}

TEST_F(KittyMinigameTest, AJumpPopsOnlyFromAFifthToHalfASecondAfterThePressAndAPressRestartsIt) {
  start();
  const auto& cat = *game->getKitty();
  pressCushion(0);
  struct Step {
    double wait;
    bool popping;
  };
  // The waits add up, so the cat is looked at about 0.05, 0.15, 0.30 and 0.40 s after the press.
  // In the comma expression time passes first, then canInteract is read.
  for (const Step& s : {Step{0.05, false}, Step{0.1, true}, Step{0.15, true}, Step{0.1, false}})
    EXPECT_EQ((host->wait(s.wait), cat.canInteract), s.popping) << "after " << s.wait;
  pressCushion(2);
  host->wait(0.15);
  EXPECT_TRUE(cat.canInteract);
  // This press lands while the cat is popping. A jump merely running on would still be popping
  // 0.05 s later, so false there shows the restart.
  pressCushion(2);
  host->wait(0.05);
  EXPECT_FALSE(cat.canInteract) << "a new press goes back to idle first";
}

TEST_F(KittyMinigameTest, ACushionHeldByAPressReleasedOffItIgnoresTheNextPress) {
  start();
  const auto& cushion = *game->getCushions()[0];
  const auto p = centreOf(*cushion.getHotspot());
  host->press(p);
  // Released 300 above the cushion, which therefore goes on counting as held. Cushion 2 then takes
  // the cat to 1044, so that an accepted press on cushion 0 would show as a move to 386.
  host->release({p.x, p.y - 300});
  host->wait(0.5);
  pressCushion(2);
  host->wait(0.5);
  host->press(p);
  EXPECT_DOUBLE_EQ(game->getKitty()->x(), 1044) << "still held: ignored";
  host->release(p);
  pressCushion(0);
  EXPECT_DOUBLE_EQ(game->getKitty()->x(), 386);
}

TEST_F(KittyMinigameTest, LaunchingStartsASecondAfterTheBuildAndNobodyPoppedBalloonsAreFree) {
  fallback = 0.5;
  start();
  host->wait(1.4);
  EXPECT_TRUE(game->getPool()->inPlay().empty());
  host->wait(0.2);
  ASSERT_EQ(game->getPool()->inPlay().size(), 1u);
  const auto balloon = game->getPool()->inPlay().front();
  // With every draw at 0.5 the flight takes 8 + 0.5 * 6 = 11 s. The other 0.5 s lets the balloon
  // arrive at 790 and be seen there before it is recycled.
  host->wait(0.45 + 8 + 0.5 * 6 + 0.05);
  EXPECT_NEAR(balloon->y(), 790, 1);
  EXPECT_FALSE(balloon->canInteract);
  EXPECT_TRUE(balloon->getHotspot() && balloon->parent());
  host->wait(3.1);
  EXPECT_EQ(misses, 0);
  EXPECT_TRUE(points.empty());
  const auto& inPlay = game->getPool()->inPlay();
  EXPECT_EQ(std::find(inPlay.begin(), inPlay.end(), balloon), inPlay.end()) << "recycled";
}

TEST_F(KittyMinigameTest, LevelUpsFollowTheTableAndStopAtTheirFloors) {
  struct Row {
    int levelUps;
    double interval, spread, flight, flightSpread;
  };
  // Each level-up takes 0.15 off the interval, 0.25 off the spread, 0.5 off the flight and 0.7 off
  // its spread, down to 0.4, 0.3, 3 and 2. After six, the flight spread would be 6 - 4.2 = 1.8 and
  // is held at 2.
  const Row rows[] = {{0, 1, 2.5, 8, 6},   {1, 0.85, 2.25, 7.5, 5.3}, {4, 0.4, 1.5, 6, 3.2},
                      {6, 0.4, 1, 5, 2},   {9, 0.4, 0.3, 3.5, 2},     {10, 0.4, 0.3, 3, 2},
                      {14, 0.4, 0.3, 3, 2}};
  for (const auto& row : rows) {
    BalloonPool pool(rt::make<rt::Container>(), [] { return 0.0; });
    for (int i = 0; i < row.levelUps; ++i)
      pool.increaseSpeed();
    EXPECT_NEAR(pool.launchInterval(), row.interval, 1e-9) << row.levelUps;
    EXPECT_NEAR(pool.launchSpread(), row.spread, 1e-9) << row.levelUps;
    EXPECT_NEAR(pool.flightTime(), row.flight, 1e-9) << row.levelUps;
    EXPECT_NEAR(pool.flightSpread(), row.flightSpread, 1e-9) << row.levelUps;
  }
}

TEST_F(KittyMinigameTest, TheHintSkipsLoneBalloonsAndBombsAndEndsAtTheFirstPop) {
  start();
  balloonAt(RED, {700, 200});
  host->runFrames(2);
  EXPECT_FALSE(game->isHintShowing()) << "a lone balloon";
  balloonAt(RED, {700, 150});
  host->runFrames(2);
  ASSERT_TRUE(game->isHintShowing());
  const auto hand = find<TutorialPointer>(*layer(Displayer::BACKGROUND_LAYER));
  ASSERT_NE(hand, nullptr);
  EXPECT_NEAR(hand->x(), 721, 1);
  EXPECT_NEAR(hand->y(), 717 - KittyMinigame::HINT_LIFT, 1);

  // Both balloons sink to 420, too low to keep the hint. The bomb enters the pool ahead of the new
  // red balloon, so the hint stops instead of passing on to the one behind.
  game->getPool()->inPlay().front()->setY(420);
  game->getPool()->inPlay()[1]->setY(420);
  balloonAt(BOMB, {700, 100});
  balloonAt(RED, {700, 100});
  host->runFrames(2);
  EXPECT_FALSE(game->isHintShowing()) << "its balloon sank and the next is a bomb";
  host->wait(0.3);
  EXPECT_LT(hand->alpha(), 0.01) << "the stopped hand fades out for good";

  balloonAt(RED, IN_REACH);
  pressCushion(PURPLE_CUSHION);
  host->wait(0.15);
  balloonAt(RED, {700, 100});
  balloonAt(RED, {700, 100});
  host->runFrames(2);
  EXPECT_FALSE(game->isHintShowing()) << "after the first pop no hint comes back";
}

// Read from the screen as drawn: the hand's fingertip (its lowest drawn part but the tap arrow)
// rests on the cushion under the hinted balloon, and a tap there makes the cat jump from it.
TEST_F(KittyMinigameTest, TheHintsFingerRestsOnTheCushionToTapAndATapThereJumpsFromIt) {
  start();
  balloonAt(RED, {380, 200}, 0);
  balloonAt(RED, {380, 150}, 0);
  host->runFrames(2);
  host->wait(0.7);
  const auto tree = touch::shownTree(*host->stage());
  const auto hand = tree.find([](const TreeNode& n) { return n.className == "TutorialPointer"; });
  ASSERT_TRUE(hand);
  std::optional<TreeNode> tip;
  // Keeps the shape whose bottom edge is lowest. A hidden node or the arrow ends the walk of its
  // branch, so nothing beneath it can pass for the fingertip.
  std::function<void(std::size_t)> lowest = [&](std::size_t i) {
    const auto& n = tree.at(i);
    if (!n.shown || n.name == "arrow") return;
    if (n.className == "Shape" && (!tip || n.y + n.height > tip->y + tip->height)) tip = n;
    for (const auto child : n.children)
      lowest(child);
  };
  lowest(*hand);
  ASSERT_TRUE(tip);
  // Lifted 4 from the bottom edge to lie inside the shape: a tip at y 700 that is 40 high gives
  // 736.
  const rt::Point finger{tip->centreX(), tip->y + tip->height - 4};
  const auto blue = tree.find(
      [](const TreeNode& n) { return n.key == "kittygame.blue_cushion_view" && n.shown; });
  ASSERT_TRUE(blue);
  const auto& cushion = tree.at(*blue);
  EXPECT_TRUE(finger.x > cushion.x && finger.x < cushion.x + cushion.width &&
              finger.y > cushion.y && finger.y < cushion.y + cushion.height)
      << "the finger at " << finger.x << "," << finger.y;
  host->press(finger);
  host->release(finger);
  host->wait(0.15);
  EXPECT_NEAR(game->getKitty()->x(), 386, 1) << "the cat is on the blue cushion";
  EXPECT_TRUE(game->getKitty()->canInteract) << "and jumps";
}

TEST_F(KittyMinigameTest, APauseHoldsTheFlightsAndTheWheelsAndResumeLetsGoOfOnlyThose) {
  fallback = 0.5;
  start();
  host->wait(3);
  ASSERT_FALSE(game->getPool()->inPlay().empty());
  const auto balloon = game->getPool()->inPlay().front();
  // A tween the game did not pause itself. If resume() let go of every paused tween, this one
  // would move towards 100.
  const auto outsider = rt::make<rt::Container>();
  rt::tween::to(outsider, 1, {{"x", 100}});
  rt::tween::pauseTweensOf(outsider);
  const double y = balloon->y();
  const double turn = game->getWheels()[0]->rotation();
  game->pause();
  host->wait(1);
  EXPECT_DOUBLE_EQ(balloon->y(), y);
  EXPECT_DOUBLE_EQ(game->getWheels()[0]->rotation(), turn);
  game->resume();
  host->wait(1);
  EXPECT_GT(balloon->y(), y);
  EXPECT_NEAR(game->getWheels()[0]->rotation() - turn, 60, 1) << "60 degrees a second";
  EXPECT_DOUBLE_EQ(outsider->x(), 0) << "what another part paused stays paused";
}

TEST_F(KittyMinigameTest, AResetDropsTheSceneAndALaterRecycleTouchesNothing) {
  start();
  balloonAt(RED, IN_REACH);
  pressCushion(PURPLE_CUSHION);
  host->wait(0.15);
  // Held weakly, because a shared pointer here would keep the pool alive and expired() could not
  // become true.
  const std::weak_ptr<BalloonPool> pool = game->getPool();
  game->resetLevel();
  // This second gives delayed calls left from the pop time to run after the scene is gone. The
  // reset below then meets a level that has no scene.
  host->wait(1);
  EXPECT_TRUE(pool.expired());
  EXPECT_EQ(game->getPool(), nullptr);
  game->resetLevel();
}

}  // namespace
