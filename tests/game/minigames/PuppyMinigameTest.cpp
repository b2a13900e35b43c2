/*
 * Runs the puppy minigame on a stage with scripted food draws and checks what becomes of food that
 * is carried, eaten or left to fall, along with level-ups, pauses and the hint. start() comes
 * first where the level is played: it fixes the draws and gathers scores in points and lost lives
 * in misses. drop() then shakes a bowl and hands back the new food, which a test carries to the
 * puppy or sets near the floor. The fall test alone needs no level and updates loose items itself.
 */
#include <gtest/gtest.h>

#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/puppyminigame/Chef.h"
#include "levels/minigames/puppyminigame/FoodBowl.h"
#include "levels/minigames/puppyminigame/FoodPool.h"
#include "levels/minigames/puppyminigame/Puppy.h"
#include "levels/minigames/puppyminigame/PuppyMinigame.h"
#include "minigames/MinigameStageTest.h"
#include "runtime/particles/Emitter.h"

namespace {

constexpr const char* PUPPY = "level.puppy_minigame";
// Food draws: below 0.7 a plain hot dog or burger, 0.8 a bonus, 0.95 rotten.
constexpr double GOOD = 0.0, BONUS = 0.8, ROTTEN = 0.95;

class PuppyMinigameTest : public MinigameStageTest {
 protected:
  // The draws go in before the level's first start, so no food comes from another source. Scores
  // and misses are recorded only from after that start.
  void start(GenericMinigameLevel::RandomSource rules) {
    game = startMinigame<PuppyMinigame>(
        PUPPY, [&](PuppyMinigame& level) { level.setRandomSource(std::move(rules)); });
    game->scoreUpdated.add([this](int p) { points.push_back(p); });
    game->healthLost.add([this] { ++misses; });
    host->runFrames(1);
  }
  // One bowl's shake and the food it drops 0.8 s later, the newest item in play.
  std::shared_ptr<FoodItem> drop(FoodBowl& bowl) {
    // Waits 0.05 s beyond the drop, so at the first speed of 100 the item has fallen about 5 units
    // when the test gets it.
    bowl.shake();
    host->wait(0.85);
    return game->getPool()->getLastFoodItem();
  }
  rt::Point centre(const rt::DisplayObject& o) const {
    const auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // Presses the item's hotspot and carries it onto the puppy's.
  void carryToPuppy(const FoodItem& item) {
    // The finger is left down, so a test can go on dragging or release where it likes. The frame
    // lets the game see the food over the puppy.
    host->press(centre(*item.getHotspot()));
    host->move(centre(*game->getPuppy()->getHotspot()));
    host->runFrames(1);
  }
  bool disgusted() const { return game->getPuppy()->isDisgusted; }

  std::shared_ptr<PuppyMinigame> game;
  std::vector<int> points;
  int misses = 0;
};

TEST_F(PuppyMinigameTest, GoodFoodCarriedToThePuppyScoresTwoAndBonusSevenWithStars) {
  start([] { return GOOD; });
  const auto item = drop(*game->getHotdogBowl());
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isRotten);
  carryToPuppy(*item);
  host->release(centre(*game->getPuppy()->getHotspot()));
  EXPECT_EQ(points, (std::vector<int>{2}));
  EXPECT_TRUE(item->isBeingDestroyed);

  // Replaces the draws while the level runs, so the next food dropped is a bonus.
  game->setRandomSource([] { return BONUS; });
  const auto bonus = drop(*game->getBurgerBowl());
  ASSERT_TRUE(bonus->isBonus);
  carryToPuppy(*bonus);
  // Read with the finger still down: good food is eaten on reaching the puppy, with no release
  // needed.
  EXPECT_EQ(points, (std::vector<int>{2, 7}));
  EXPECT_GE(starts(SoundBootstrap::SOUND_STARS_MINIGAME), 1);
}

TEST_F(PuppyMinigameTest, RottenFoodPullsAFaceIsNeverEatenAndSplatsForFree) {
  start([] { return ROTTEN; });
  const auto item = drop(*game->getHotdogBowl());
  ASSERT_TRUE(item->isRotten);
  carryToPuppy(*item);
  EXPECT_TRUE(disgusted());
  // A few more frames show that the face holds as long as the food stays there, not just for the
  // frame of the first contact.
  host->runFrames(5);
  EXPECT_TRUE(disgusted()) << "held over the puppy the face stays";
  EXPECT_TRUE(points.empty());
  host->move({50, 700});
  host->runFrames(1);
  EXPECT_FALSE(disgusted()) << "moved off, the face goes";
  host->move(centre(*game->getPuppy()->getHotspot()));
  host->runFrames(1);
  EXPECT_TRUE(disgusted());
  host->release(centre(*game->getPuppy()->getHotspot()));
  host->runFrames(1);
  EXPECT_FALSE(disgusted()) << "a release anywhere ends it";
  host->wait(6);
  EXPECT_TRUE(item->isSplat || !item->isBeingDestroyed);
  EXPECT_EQ(misses, 0);
  EXPECT_TRUE(points.empty());
}

TEST_F(PuppyMinigameTest, GoodFoodDraggedBelowTheFloorSplatsAtOnceAndCostsALife) {
  start([] { return GOOD; });
  const auto item = drop(*game->getHotdogBowl());
  host->press(centre(*item->getHotspot()));
  // FLOOR is in the scene's units while the host takes stage pixels, so the point has to be
  // converted first.
  host->move(onStage({300, FoodPool::FLOOR + 40}));
  host->runFrames(1);
  EXPECT_TRUE(item->isSplat);
  // Dragged 40 units too low, the item is put back on the floor line.
  EXPECT_DOUBLE_EQ(item->y(), FoodPool::FLOOR);
  EXPECT_EQ(misses, 1);
  // The finger is still down here, so it is the splat that ended the drag.
  EXPECT_FALSE(item->isBeingDragged);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_SPLAT), 1);
}

TEST_F(PuppyMinigameTest, TwoItemsLeavingInOneFrameAreBothHandledAndTheRestStillFalls) {
  start([] { return GOOD; });
  const auto first = drop(*game->getHotdogBowl());
  const auto second = drop(*game->getBurgerBowl());
  const auto third = drop(*game->getHotdogBowl());
  // At 100 units a second, 0.1 is covered in a millisecond, so both items cross the floor in the
  // same frame.
  first->setY(FoodPool::FLOOR - 0.1);
  second->setY(FoodPool::FLOOR - 0.1);
  third->setY(100);
  const double before = third->y();
  // The drops took over two seconds, so only the difference counts what this one frame adds.
  const int missesBefore = misses;
  host->runFrames(1);
  EXPECT_TRUE(first->isSplat);
  EXPECT_TRUE(second->isSplat);
  // A loop over the food that loses its place when two items leave would pass over the third, and
  // it would not have moved.
  EXPECT_GT(third->y(), before);
  EXPECT_EQ(misses, missesBefore + 2);
}

TEST_F(PuppyMinigameTest, TheFallSpeedsUpPastTheLineTheSameOnEveryDisplay) {
  struct Case {
    double hz;
  };
  const Case cases[] = {{30}, {60}, {120}, {144}};
  double speedAt60 = 0, yAt60 = 0;
  // 60 Hz must run first, as the other rates are compared with its result; its own entry in the
  // table is skipped.
  for (const auto& c : {Case{60}, cases[0], cases[2], cases[3]}) {
    const auto item = rt::create<FoodItem>([] { return GOOD; });
    item->defaultSpeed = 100;
    item->generateFood(FoodBowl::HOTDOG_BOWL);
    // Just past the line, so the speed-up acts from the first step at every rate.
    item->setY(FoodItem::ACCELERATION_LINE + 0.001);
    // Each rate covers the same 1.5 s: 45 steps at 30 Hz, 90 at 60 Hz and 216 at 144 Hz.
    for (int i = 0; i < static_cast<int>(c.hz * 1.5); ++i)
      item->update(1 / c.hz);
    if (c.hz == 60) {
      speedAt60 = item->speed;
      yAt60 = item->y();
      continue;
    }
    EXPECT_NEAR(item->speed, speedAt60, 1e-6) << c.hz << " Hz";
    // The speed must agree almost exactly, but the position is summed step by step and varies with
    // the step's length, so it gets 2 percent: 10 units at 500.
    EXPECT_NEAR(item->y(), yAt60, 0.02 * yAt60) << c.hz << " Hz";
  }
  const auto above = rt::create<FoodItem>([] { return GOOD; });
  above->defaultSpeed = 100;
  above->generateFood(FoodBowl::HOTDOG_BOWL);
  above->setY(0);
  // One step of a whole second at speed 100 moves the item from 0 to exactly 100.
  above->update(1);
  EXPECT_DOUBLE_EQ(above->speed, 100) << "above the line the spawn speed holds";
  EXPECT_DOUBLE_EQ(above->y(), 100);
}

TEST_F(PuppyMinigameTest, LevelUpsFollowTheTableEveryTenSecondsOfPlay) {
  struct Row {
    int levelUps;
    double minDuration, offsetDuration;
    int speed;
  };
  // Each level-up takes 0.25 off the first duration down to 1, takes 0.5 off the second down to
  // 0.5, and adds 10 to the speed up to 150. After four: 3 - 1 = 2, 3 - 2 = 1 and 100 + 40 = 140.
  const Row rows[] = {{0, 3, 3, 100},      {1, 2.75, 2.5, 110}, {2, 2.5, 2, 120},
                      {3, 2.25, 1.5, 130}, {4, 2, 1, 140},      {5, 1.75, 0.5, 150},
                      {6, 1.5, 0.5, 150},  {7, 1.25, 0.5, 150}, {8, 1, 0.5, 150},
                      {9, 1, 0.5, 150}};
  // Nobody catches the food during the nine level-ups, so it has to be rotten, or the misses would
  // cost lives.
  start([] { return ROTTEN; });
  for (const auto& row : rows) {
    if (row.levelUps > 0) host->wait(PuppyMinigame::LEVELUP_TIME);
    for (const auto& bowl : {game->getHotdogBowl(), game->getBurgerBowl()}) {
      EXPECT_DOUBLE_EQ(bowl->minDuration, row.minDuration) << row.levelUps;
      EXPECT_DOUBLE_EQ(bowl->offsetDuration, row.offsetDuration) << row.levelUps;
    }
    EXPECT_EQ(game->getPool()->defaultSpeed, row.speed) << row.levelUps;
  }
  EXPECT_EQ(misses, 0) << "rotten food costs nothing";

  pressButton(GenericUI::SETTINGS_BUTTON);
  const double counter = game->getLevelupCounter();
  // Longer than the ten seconds between level-ups, so a countdown that kept running would not go
  // unnoticed.
  host->wait(12);
  EXPECT_DOUBLE_EQ(game->getLevelupCounter(), counter) << "the countdown holds while paused";
  EXPECT_EQ(game->getPool()->defaultSpeed, 150);
}

TEST_F(PuppyMinigameTest, APauseHoldsTheGlideButAShakeUnderWayStillDropsItsFood) {
  start([] { return ROTTEN; });
  host->wait(0.5);
  const auto bowl = game->getBurgerBowl();
  bowl->shake();
  pressButton(GenericUI::SETTINGS_BUTTON);
  const double x = bowl->x();
  // Counted about 0.35 s into the shake, before its food is due at 0.8 s; the next second takes in
  // the drop although the game is paused.
  const auto before = game->getPool()->inPlay().size();
  host->wait(1);
  EXPECT_DOUBLE_EQ(bowl->x(), x);
  EXPECT_EQ(game->getPool()->inPlay().size(), before + 1);
  const double y = game->getPool()->getLastFoodItem()->y();
  host->wait(1);
  EXPECT_DOUBLE_EQ(game->getPool()->getLastFoodItem()->y(), y) << "it waits where it spawned";
}

TEST_F(PuppyMinigameTest, AReachOverBothBowlsShakesBoth) {
  start([] { return ROTTEN; });
  const auto chef = game->getChef();
  const auto hotdog = game->getHotdogBowl();
  const auto burger = game->getBurgerBowl();
  // The bowls are stopped so that they stay where they are put, both under the middle of the
  // chef's hand. The hand is measured in the background layer's space, where the bowls' x is set.
  hotdog->pause(true);
  burger->pause(true);
  const auto hand = chef->getHotspot()->getBounds(layer(Displayer::BACKGROUND_LAYER).get());
  hotdog->setX(hand.x + hand.width / 2);
  burger->setX(hand.x + hand.width / 2);
  const auto before = game->getPool()->inPlay().size();
  // Waits up to 600 frames for the chef to reach by himself and stops as soon as either bowl
  // shakes, so the checks below show that both began in the same frame.
  for (int frame = 0; frame < 600 && !hotdog->isShaking && !burger->isShaking; ++frame)
    host->runFrames(1);
  EXPECT_TRUE(hotdog->isShaking);
  EXPECT_TRUE(burger->isShaking);
  EXPECT_FALSE(chef->canInteract) << "the reach is over";
  EXPECT_EQ(chef->currentState, Chef::IDLE_STATE);
  host->wait(0.85);
  EXPECT_EQ(game->getPool()->inPlay().size(), before + 2);
}

TEST_F(PuppyMinigameTest, TheHintShowsInTheFirstRunUntilAnItemIsEaten) {
  start([] { return GOOD; });
  const auto item = drop(*game->getHotdogBowl());
  EXPECT_TRUE(game->isHintShowing());
  host->wait(0.6);
  const auto hand = find<TutorialPointer>(*layer(Displayer::BACKGROUND_LAYER));
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->visible());
  carryToPuppy(*item);
  // Let go far from the puppy: the food was eaten on contact, so the place of the release does not
  // matter.
  host->release({0, 0});
  EXPECT_FALSE(game->isHintShowing());
  drop(*game->getBurgerBowl());
  EXPECT_FALSE(game->isHintShowing()) << "once an item was eaten, no hint comes back";

  // The same level object is left and started again, so it remembers the hint was done, and `game`
  // stays valid for the new run.
  LevelManager::getInstance()->exitCurrentLevel();
  LevelManager::getInstance()->startLevel();
  host->runFrames(1);
  drop(*game->getHotdogBowl());
  EXPECT_FALSE(game->isHintShowing()) << "nor in a later run";
}

TEST_F(PuppyMinigameTest, AHintedItemThatSplatsHandsTheHintOnButNotAfterAPause) {
  start([] { return GOOD; });
  const auto hinted = drop(*game->getHotdogBowl());
  ASSERT_TRUE(game->isHintShowing());
  // Set past the floor, the item splats in the next frames and its hint goes with it.
  hinted->setY(FoodPool::FLOOR + 1);
  host->runFrames(2);
  EXPECT_FALSE(game->isHintShowing());
  drop(*game->getBurgerBowl());
  EXPECT_TRUE(game->isHintShowing()) << "the next good item gets the hint";

  // This item now has the hint. It splats after the settings were opened and closed, so the next
  // drop shows whether the hint would still be handed on.
  const auto second = game->getPool()->getLastFoodItem();
  pressButton(GenericUI::SETTINGS_BUTTON);
  closeSettings();
  second->setY(FoodPool::FLOOR + 1);
  host->runFrames(2);
  drop(*game->getHotdogBowl());
  EXPECT_FALSE(game->isHintShowing()) << "a pause ended the hints for good";
}

TEST_F(PuppyMinigameTest, ThePuppyBarksAtEachDropAndChewsWhatItEats) {
  start([] { return GOOD; });
  const auto item = drop(*game->getHotdogBowl());
  EXPECT_GE(starts(SoundBootstrap::SOUND_DOG_BARK), 1);
  host->wait(1);
  carryToPuppy(*item);
  host->wait(0.25);
  // The crumbs are looked up by name in the puppy's first child, so this check depends on the
  // order of its children.
  const auto view = std::dynamic_pointer_cast<rt::Container>(game->getPuppy()->getChildAt(0));
  EXPECT_TRUE(view->getChildByName("crumbs_0")->visible());
}

TEST_F(PuppyMinigameTest, LeavingMidFallDropsTheSceneAndItsFadesSafely) {
  start([] { return GOOD; });
  const auto item = drop(*game->getHotdogBowl());
  item->setY(FoodPool::FLOOR + 1);
  // One frame past the floor starts the splat, and the level is left while that is still under
  // way.
  host->runFrames(1);
  // Held weakly, because a shared pointer kept here would itself keep the pool alive and the last
  // check could not pass.
  std::weak_ptr<FoodPool> pool = game->getPool();
  std::weak_ptr<FoodItem> faded = item;
  LevelManager::getInstance()->exitCurrentLevel();
  EXPECT_EQ(game->getPool(), nullptr);
  // The scene is already gone, so the reset has to cope with a null pool. The second that follows
  // gives leftover steps time to run.
  game->resetLevel();
  host->wait(1);
  EXPECT_TRUE(pool.expired());
}

}  // namespace
