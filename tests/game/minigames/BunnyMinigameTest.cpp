/*
 * Steps the bunny minigame frame by frame on a test stage, with a constant in place of its random
 * draws so that carrots and the mole come at known times. The fixture's start launches the level
 * and collects its score and life signals in points and misses; waitCarrot, pull and carryToCart
 * then play one carrot from the mound to the cart. Some tests skip the level and exercise a Bunny
 * or a CarrotCart alone. The waits sit just before and just after a moment under test, so they
 * depend on the game's exact durations.
 */
#include <gtest/gtest.h>

#include "components/charactercomps/CarrotEatingComponent.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/bunnyminigame/Bunny.h"
#include "levels/minigames/bunnyminigame/BunnyMinigame.h"
#include "levels/minigames/bunnyminigame/CarrotCart.h"
#include "levels/minigames/bunnyminigame/MoundMatrix.h"
#include "levels/minigames/views/NumberedChildren.h"
#include "minigames/MinigameStageTest.h"
#include "mobile/utils/AssetFactory.h"

namespace {

constexpr const char* BUNNY = "level.bunny_minigame";

// With every draw 0 a carrot comes every second into the first free mound and lives 5 s, and
// the mole comes 5 s into the run.
class BunnyMinigameTest : public MinigameStageTest {
 protected:
  // Both listeners are in place before the first frame runs, so what that frame reports is
  // recorded. A test may call this repeatedly, but points and misses then go on from their old
  // values.
  void start(double draw = 0) {
    game = startMinigame<BunnyMinigame>(
        BUNNY, [draw](BunnyMinigame& level) { level.setRandomSource([draw] { return draw; }); });
    game->scoreUpdated.add([this](int p) { points.push_back(p); });
    game->healthLost.add([this] { ++misses; });
    host->runFrames(1);
  }
  std::shared_ptr<EarthMound> waitCarrot() {
    // Up to 300 frames, 5 s, and nullptr after that, so callers check the result. The look comes
    // before the frame: a carrot that is already out costs no time, and a new one is returned
    // while it is still rising.
    for (int f = 0; f < 300; ++f) {
      for (const auto& mound : game->getField()->inUse())
        if (mound->carrotAvailable) return mound;
      host->runFrames(1);
    }
    return nullptr;
  }
  // Needs a mound that holds a carrot, since currentItem is dereferenced. The finger stays down
  // afterwards.
  void pull(const EarthMound& mound) { host->press(centreOf(*mound.currentItem->getHotspot())); }
  void carryToCart() {
    host->move(centreOf(*game->getCart()->getHotspot()));
    // The arrival is checked after a frame has run, by which time the score is reported.
    host->runFrames(1);
  }
  // Frames until the bunny is hungry again.
  double eatingTime(Bunny& bunny) {
    bunny.eat();
    int frames = 0;
    // The cap of 600 frames makes a bunny that never gets hungry return 10 s, far from the
    // expected values, instead of hanging the test.
    while (!bunny.isHungry && frames < 600) {
      host->runFrames(1);
      ++frames;
    }
    return frames / 60.0;
  }

  std::shared_ptr<BunnyMinigame> game;
  // One entry for each scoreUpdated report, in order, so a test can check both the amounts and
  // that nothing else was reported.
  std::vector<int> points;
  int misses = 0;
};

TEST_F(BunnyMinigameTest, TheEatingLastsSevenStepsAndAQuarterAndLevelUpsShortenItToItsFloor) {
  struct Row {
    int levelUps;
    double seconds;
  };
  // Each level-up takes 0.7 s off until the floor: 3.9 − 4 × 0.7 = 1.1, and seven level-ups give
  // 1.1 as well. A new bunny per row keeps the level-ups from adding up.
  for (const Row& row : {Row{0, 3.9}, Row{1, 3.2}, Row{2, 2.5}, Row{4, 1.1}, Row{7, 1.1}}) {
    auto bunny = rt::create<Bunny>(AssetFactory::getAsset(Bunny::VIEW));
    for (int i = 0; i < row.levelUps; ++i)
      bunny->increaseSpeed();
    EXPECT_NEAR(eatingTime(*bunny), row.seconds, 1.5 / 60) << row.levelUps;
  }
}

TEST_F(BunnyMinigameTest, APauseInTheEatingHidesTheMouthAndTheStepsGoOnAfterTheResume) {
  auto bunny = rt::create<Bunny>(AssetFactory::getAsset(Bunny::VIEW));
  const auto view = bunny->getChildAt(0);
  const auto& look = static_cast<const rt::Container&>(*view);
  bunny->eat();
  host->wait(0.75);
  EXPECT_TRUE(look.getChildByName("mouth_1")->visible()) << "the first bite";
  EXPECT_TRUE(look.getChildByName("crumbs_0")->visible());
  bunny->pause();
  EXPECT_FALSE(look.getChildByName("mouth_1")->visible());
  EXPECT_FALSE(look.getChildByName("crumbs_0")->visible());
  host->wait(5);
  EXPECT_FALSE(bunny->isHungry) << "the steps wait";
  bunny->resume();
  host->wait(0.5);
  // The mouth alternates between its pictures, so either may be showing at this moment; what
  // counts is that one is back.
  EXPECT_TRUE(look.getChildByName("mouth_0")->visible() ||
              look.getChildByName("mouth_1")->visible());
  // Brings the time spent eating to 3.8 s, just short of 3.9; the 5 s of pause are not part of it.
  // The next 0.2 s carry it past the end.
  host->wait(3.9 - 0.75 - 0.5 - 0.1);
  EXPECT_FALSE(bunny->isHungry);
  host->wait(0.2);
  EXPECT_TRUE(bunny->isHungry);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_CARROT_CHEW_2), 1);
}

TEST_F(BunnyMinigameTest, AHungryBunnyAsksEveryFrameAndNoLifeIsLostBeforeItAteAFirstCarrot) {
  start(0.5);
  int requests = 0;
  // Added after the frame that start runs, so exactly the 30 frames below are counted.
  game->getBunny()->requestFood.add([&] { ++requests; });
  host->runFrames(30);
  EXPECT_EQ(requests, 30);
  host->wait(40);
  EXPECT_EQ(misses, 0);
}

TEST_F(BunnyMinigameTest, AnEmptiedCartWarnsAndCostsOneLifePerEmptying) {
  start(0.5);
  auto& cart = *game->getCart();
  cart.addCarrotToCart();
  host->runFrames(2);
  EXPECT_EQ(cart.count(), 0) << "the bunny took it and eats it while the cart shows zero";
  EXPECT_FALSE(cart.warning());
  // The cart has been empty since the bunny took the carrot, but the warning comes only when the
  // eating is over and the bunny asks in vain. The life goes about 3 s after that: not yet at 2.9
  // s, but by 3.1 s.
  host->wait(3.9);
  EXPECT_TRUE(cart.warning());
  EXPECT_EQ(starts(SoundBootstrap::SOUND_ALERT), 1);
  host->wait(2.9);
  EXPECT_EQ(misses, 0);
  host->wait(0.2);
  EXPECT_EQ(misses, 1);
  EXPECT_FALSE(cart.warning());
  host->wait(20);
  EXPECT_EQ(misses, 1) << "no second life for the same emptying";
}

TEST_F(BunnyMinigameTest, TheCartCountsInTwoDigitsAndItsPicturesStopAtTheirNumber) {
  CarrotCart cart;
  struct Row {
    int count, tens, ones;
  };
  // Carries over from row to row, because the same cart is filled further: 7 carrots, then 5 more
  // to reach 12, then 38 more to reach 50.
  int n = 0;
  for (const Row& row : {Row{0, 0, 0}, Row{7, 0, 7}, Row{12, 1, 2}, Row{50, 5, 0}}) {
    for (; n < row.count; ++n)
      cart.addCarrotToCart();
    EXPECT_EQ(cart.digits(), std::make_pair(row.tens, row.ones)) << row.count;
  }
  const auto& view = static_cast<const rt::Container&>(*cart.getChildAt(0));
  int shown = 0;
  for (const auto& picture : numberedChildren(view, "carrot_"))
    shown += picture->visible() ? 1 : 0;
  EXPECT_EQ(shown, 9) << "every picture, and no more, at 50";
}

TEST_F(BunnyMinigameTest, APulledCarrotFollowsTheFingerIntoTheCartAndScoresOne) {
  start();
  const auto mound = waitCarrot();
  ASSERT_NE(mound, nullptr);
  const auto carrot = mound->currentItem;
  pull(*mound);
  EXPECT_EQ(game->getCurrentCarrot(), carrot) << "pulled during its rise";
  EXPECT_EQ(starts(SoundBootstrap::SOUND_CARROT_PULL), 1);
  // A rise that still ran would go on setting the carrot's position, so the pull has to end it for
  // the carrot to stay at the finger.
  host->move(onStage({600, 650}));
  host->runFrames(2);
  EXPECT_NEAR(carrot->x(), 600, 1) << "no rise left to fight the finger";
  host->release(onStage({600, 650}));
  host->runFrames(1);
  EXPECT_EQ(game->getCurrentCarrot(), carrot) << "a release does not drop it";
  carryToCart();
  EXPECT_EQ(points, (std::vector<int>{1}));
  EXPECT_EQ(game->getCurrentCarrot(), nullptr);
}

// Presses at leaf height between and beside the leaves, and beside the thin middle, as an
// imprecise finger lands, all pull the carrot; in the carrot's own units.
TEST_F(BunnyMinigameTest, APressAnywhereOnTheCarrotOrItsLeavesPullsIt) {
  for (const rt::Point at : {rt::Point{-8, -62}, rt::Point{-30, -50}, rt::Point{30, -70},
                             rt::Point{24, 0}, rt::Point{-24, -10}, rt::Point{0, -20}}) {
    start();
    const auto mound = waitCarrot();
    ASSERT_NE(mound, nullptr);
    // Lets the carrot finish its rise, so the points below are measured on a standing one.
    host->wait(0.6);
    const auto carrot = mound->currentItem;
    ASSERT_NE(carrot, nullptr);
    const auto view = carrot->getChildAt(0);
    host->press(view->localToGlobal(at));
    EXPECT_EQ(game->getCurrentCarrot(), carrot) << at.x << "," << at.y;
    host->release(view->localToGlobal(at));
    // Ends this level so that the next point starts with a fresh one and no carrot in hand.
    LevelManager::getInstance()->exitCurrentLevel();
  }
}

// A carrot that no longer comes out, sinking at the end of its time, is pale at once, and a
// press on it pulls nothing.
TEST_F(BunnyMinigameTest, ASinkingCarrotIsPaleAndTakesNoPress) {
  // Draws of a half: the first carrot lives 9 s, and the mole takes the third one.
  start(0.5);
  const auto mound = waitCarrot();
  ASSERT_NE(mound, nullptr);
  const auto carrot = mound->currentItem;
  host->wait(0.6);
  EXPECT_DOUBLE_EQ(carrot->alpha(), 1) << "standing";
  // Twelve seconds outlast the carrot's 9 s. The check after the loop makes sure that its time ran
  // out and that no mole ended it.
  for (int f = 0; f < 60 * 12 && mound->carrotAvailable; ++f)
    host->runFrames(1);
  ASSERT_FALSE(mound->hasMole());
  EXPECT_DOUBLE_EQ(carrot->alpha(), EarthMound::TAKEN_ALPHA) << "sinking";
  host->press(centreOf(*carrot->getHotspot()));
  EXPECT_EQ(game->getCurrentCarrot(), nullptr);
}

TEST_F(BunnyMinigameTest, OnlyOneCarrotIsCarriedAndOneLeftLyingNeverCounts) {
  start();
  const auto first = waitCarrot();
  const auto firstCarrot = first->currentItem;
  pull(*first);
  host->release(centreOf(*firstCarrot->getHotspot()));
  // With draws of 0 a carrot comes every second, so another one is out by now.
  host->wait(1.1);
  const auto second = waitCarrot();
  ASSERT_NE(second, nullptr);
  pull(*second);
  host->move(onStage({300, 700}));
  host->runFrames(1);
  host->release(onStage({300, 700}));
  // Lays the first carrot on the cart by hand while the second is the current one; being on the
  // cart scores only for the carrot being carried.
  firstCarrot->setPosition(807, 600);
  host->runFrames(2);
  EXPECT_TRUE(points.empty()) << "the first one lies on the cart and does not count";
  game->pause();
  host->runFrames(1);
  EXPECT_EQ(game->getCurrentCarrot(), nullptr) << "a pause leaves it lying";
  game->resume();
  // After the pause no carrot is current, so the finger reaches the cart with nothing to deliver.
  carryToCart();
  EXPECT_TRUE(points.empty());
}

TEST_F(BunnyMinigameTest, TheMoleTakesACarrotItsMoundIgnoresPressesAndItIsFreeAfterwards) {
  start();
  host->wait(4.9);
  const auto mound = game->getField()->inUse().front();
  // Kept before the mole comes at 5 s, because the mound's currentItem is null by the end, when
  // this carrot's parent is still to be checked.
  const auto carrot = mound->currentItem;
  host->wait(0.2);
  ASSERT_TRUE(mound->hasMole());
  EXPECT_DOUBLE_EQ(carrot->alpha(), EarthMound::TAKEN_ALPHA) << "the mole's carrot looks taken";
  host->press(centreOf(*mound));
  EXPECT_EQ(game->getCurrentCarrot(), nullptr);
  host->release(centreOf(*mound));
  host->wait(1.6);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_MOLE), 1);
  host->wait(1.4);
  EXPECT_EQ(mound->currentItem, nullptr);
  EXPECT_EQ(carrot->parent(), nullptr) << "back to the pool";
  EXPECT_EQ(misses, 0);
}

TEST_F(BunnyMinigameTest, AFullFieldSkipsCarrotTurns) {
  start();
  auto& field = *game->getField();
  host->wait(4.5);
  for (const auto& mound : field.mounds())
    if (!mound->currentItem) field.addCarrotToMound(rt::create<CarrotItem>());
  EXPECT_TRUE(field.areMoundsFull);
  // At 4.9 s the mole has not come and the first carrot, out since about 1 s, still has time left,
  // so no mound empties by itself.
  host->wait(0.4);
  EXPECT_EQ(field.inUse().size(), 16u);
}

// A win ends the run paused in the middle of an eating; next drops the scene.
TEST_F(BunnyMinigameTest, NothingOfADroppedSceneRunsWhenEveryPausedCallIsLetGo) {
  start();
  game->getCart()->addCarrotToCart();
  game->getCart()->addCarrotToCart();
  host->wait(2);
  // Weak pointers, so the test does not keep these parts alive. The fixture's game still holds the
  // level itself, so their expiry shows that the level has let go of them.
  const std::weak_ptr<Bunny> bunny = game->getBunny();
  const std::weak_ptr<MoundMatrix> field = game->getField();
  const std::weak_ptr<CarrotCart> cart = game->getCart();
  // Wins the run at once, about 2 s into a meal of 3.9 s.
  game->scoreUpdated.dispatch(50);
  host->wait(2);
  ASSERT_TRUE(buttonShown(GenericUI::NEXT_BUTTON)) << "won";
  pressButton(GenericUI::NEXT_BUTTON);
  LevelManager::getInstance()->deactivate();
  LevelManager::getInstance()->activate();
  rt::anim::resumeAll();
  // Longer than the rest of the meal and the 3 s of warning together, so a surviving call would
  // have time to cost a life.
  host->wait(10);
  EXPECT_TRUE(bunny.expired());
  EXPECT_TRUE(field.expired());
  EXPECT_TRUE(cart.expired());
  EXPECT_EQ(misses, 0);
}

}  // namespace
