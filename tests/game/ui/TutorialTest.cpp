/*
 * Follows the tutorial hand through its hints: pointing at a shelf, gliding from a tool or an
 * object, swiping, and showing a whole finger gesture. A test starts a hint, lets the stage run
 * and compares the hand's place with worked positions. Hints repeat until stopped, so several
 * tests stop one and keep the clock running to see that nothing of it is left. An idle countdown
 * asks for a hint and stands still while one is showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiStageTest.h"
#include "components/tutorial/Tutorial.h"
#include "tools/GenericTool.h"

namespace {

// A tool that stands still at one point.
class StillTool : public GenericTool {
 public:
  explicit StillTool(rt::Point p) : point(p) {}
  // Returns a reference to the public member, so a test can move the tool while a hint is running.
  const rt::Point& getPoint() override { return point; }
  rt::Point point;
};

class TutorialTest : public UiStageTest {
 protected:
  void SetUp() override {
    UiStageTest::SetUp();
    tutorial = Tutorial::create();
    hand = tutorial->getPointer();
  }
  std::shared_ptr<rt::DisplayObject> arrow() const {
    return hand->getView()->getChildByName("arrow");
  }
  std::shared_ptr<Tutorial> tutorial;
  std::shared_ptr<TutorialPointer> hand;
};

TEST_F(TutorialTest, AShelfHintPointsFromTheNearerSideAndNudgesOutwardFirst) {
  // The expected positions below hold for this stage width, whose middle is at 512.
  ASSERT_DOUBLE_EQ(AppData::NEW_WIDTH, 1024);
  struct Case {
    double x, handX, scaleX, firstNudge;
  };
  // The hand stands 80 units to the inner side of the target and 60 above it: 100 + 80 = 180, and
  // 900 - 80 = 820 with the picture mirrored. The first nudge goes 20 units away from the target,
  // to 200 and to 800.
  const Case cases[] = {{100, 180, 1, +1}, {900, 820, -1, -1}};
  for (const auto& c : cases) {
    tutorial->stopTutorial();
    tutorial->pointToShelf(c.x, 300);
    EXPECT_EQ(hand->parent(), layer(Displayer::TUTORIAL_LAYER).get()) << c.x;
    EXPECT_DOUBLE_EQ(hand->x(), c.handX) << c.x;
    EXPECT_DOUBLE_EQ(hand->y(), 240) << c.x;
    EXPECT_DOUBLE_EQ(hand->scaleX(), c.scaleX) << c.x;
    EXPECT_TRUE(tutorial->isShowing) << c.x;
    host->wait(0.6);
    EXPECT_NEAR(hand->x(), c.handX + 20 * c.firstNudge, 0.5) << c.x;
    host->wait(0.6);
    EXPECT_NEAR(hand->x(), c.handX, 0.5) << c.x;
  }
}

TEST_F(TutorialTest, ThreeIdleSecondsSendNothingAndTheFourthCallSends) {
  int needed = 0;
  tutorial->tutorialNeeded.add([&] { ++needed; });
  for (int round = 1; round <= 2; ++round) {
    // The countdown starts at 3. Three updates bring it to 0, which isn't enough; the fourth takes
    // it to -1, sends the request and sets it back to 3.
    for (int i = 0; i < 3; ++i)
      tutorial->update(1);
    EXPECT_EQ(needed, round - 1) << "3 - 3 = 0 is not below 0";
    tutorial->update(1);
    EXPECT_EQ(needed, round);
    EXPECT_DOUBLE_EQ(tutorial->getCountdown(), 3);
  }
  // Leaves 1.5 on the countdown, a value that is neither the start nor the end, so a reset and a
  // further decrease would both be noticed.
  tutorial->update(1.5);
  tutorial->pointToShelf(100, 300);
  for (int i = 0; i < 10; ++i)
    tutorial->update(1);
  EXPECT_DOUBLE_EQ(tutorial->getCountdown(), 1.5) << "frozen while a hint shows";
  EXPECT_EQ(needed, 2);
}

TEST_F(TutorialTest, AToolHintGlidesFromWhereTheToolWasThenPoints) {
  StillTool tool({100, 500});
  tutorial->pointFromToolToPoint(tool, {600, 200});
  EXPECT_DOUBLE_EQ(hand->x(), 100);
  EXPECT_DOUBLE_EQ(hand->y(), 500);
  // The tool is moved after the hint has begun, to show that its point was read once, at the
  // start.
  tool.point = {0, 0};
  host->wait(1);
  EXPECT_NEAR(hand->x(), 600, 0.5) << "the tool is not followed";
  EXPECT_NEAR(hand->y(), 200, 0.5);
  host->wait(0.6);
  EXPECT_NEAR(hand->x(), 620, 0.5) << "the pointing loop started at the end point";
}

TEST_F(TutorialTest, AStoppedSwipeLeavesNoArrowForTheNextHint) {
  host->wait(1);
  StillTool tool({100, 500});
  tutorial->pointAndSwipeFromToolToPoint(tool, {600, 200});
  // Stops the swipe part of the way through. A step of it still waiting to run would bring the
  // arrow up during the shelf hint, and the 3 s below give it time to do so.
  host->wait(0.5);
  tutorial->stopTutorial();
  tutorial->pointToShelf(100, 300);
  host->wait(3);
  EXPECT_FALSE(arrow()->visible() && arrow()->alpha() > 0)
      << arrow()->visible() << " " << arrow()->alpha();
}

TEST_F(TutorialTest, StopThenPointToLeavesOneVerticalLoop) {
  tutorial->pointTo({400, 300});
  EXPECT_EQ(hand->parent(), layer(Displayer::BACKGROUND_LAYER).get());
  // With the hand turned by 90 degrees, the x axis of the view inside it runs vertically on the
  // stage, so the loop is read from the view's x.
  EXPECT_DOUBLE_EQ(hand->rotation(), 90);
  host->wait(0.6);
  EXPECT_NEAR(hand->getView()->x(), 20, 0.5);
  host->wait(0.6);
  EXPECT_NEAR(hand->getView()->x(), -20, 0.5) << "to a place inside the hand, not back by 20";
  tutorial->stopTutorial();
  tutorial->pointTo({400, 300});
  // Two loops running at once could carry the view past 20, so the largest distance over many
  // frames is kept.
  double farthest = 0;
  for (int i = 0; i < 300; ++i) {
    host->runFrames(1);
    farthest = std::max(farthest, std::abs(hand->getView()->x()));
  }
  EXPECT_LE(farthest, 20.5);
}

TEST_F(TutorialTest, StoppingADragHintEndsItsRepeatsAndFadesTheHand) {
  auto object = rt::make<rt::Container>();
  object->setPosition(100, 100);
  tutorial->pointFromDisplayObjectToPoint(object, {500, 400});
  host->wait(1.2);
  EXPECT_TRUE(tutorial->isShowing) << "between repeats the hand fades but the hint goes on";
  host->wait(1);
  // The end point is x = 500, so a smaller x after 2.2 s means that another run is under way.
  EXPECT_LT(hand->x(), 500) << "the second run started again from the object";
  tutorial->stopTutorial();
  // The place is noted at the stop; a later repeat would move the hand away from it.
  const double x = hand->x();
  host->wait(0.2);
  EXPECT_FALSE(hand->visible());
  host->wait(3);
  EXPECT_DOUBLE_EQ(hand->x(), x) << "no further repeat";
}

TEST_F(TutorialTest, HideTutorialHidesTheHandAtOnce) {
  tutorial->pointToShelf(100, 300);
  host->wait(0.5);
  tutorial->hideTutorial();
  // No frame runs between the call and this check, unlike after stopTutorial, which fades the hand
  // out.
  EXPECT_FALSE(hand->visible());
  EXPECT_FALSE(tutorial->isShowing);
}

}  // namespace

namespace {

// The finger of a gesture as a child sees it: where the press ring shows, frame by frame.
struct Trace {
  std::vector<rt::Point> pressed;
  int presses = 0;
};

class TutorialGestureTest : public TutorialTest {
 protected:
  // Half faded counts as gone, for the hand as well as for the ring, so each fade gives one clear
  // change and not a flicker of states.
  bool ringShows() const {
    const auto ring = hand->getView()->getChildByName("press");
    return hand->visible() && hand->alpha() > 0.5 && ring->visible() && ring->alpha() > 0.5;
  }
  // The ring's middle on the tutorial layer: under the fingertip.
  rt::Point ringMiddle() const {
    const auto ring = hand->getView()->getChildByName("press");
    // Measured in the space of the hand's parent, the same space the gesture's points are given
    // in, so the two can be compared directly.
    const rt::Rect b = ring->getBounds(hand->parent());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  Trace watch(double seconds) {
    Trace trace;
    bool was = false;
    for (double t = 0; t < seconds; t += rt::StageHost::kFrameSeconds) {
      host->runFrames(1);
      const bool now = ringShows();
      // A press is counted when the ring changes from hidden to shown. A ring already showing when
      // the watch begins therefore counts as one too.
      if (now && !was) ++trace.presses;
      if (now) trace.pressed.push_back(ringMiddle());
      was = now;
    }
    return trace;
  }
};

// A child can copy the hand: the ring shows where the finger goes down, follows the fingertip
// along the path, and goes when the finger comes up; then the same gesture again.
TEST_F(TutorialGestureTest, TheRingShowsTheFingerDownAlongThePathAndUpAgain) {
  // The path has two legs: a long one of about 361 units, from (100, 500) to (400, 300), and a
  // short one of 40. Neither gives a speed of its own.
  const TutorialPointer::Gesture g{
      .down = {100, 500}, .path = {{{400, 300}}, {{440, 300}}}, .hold = 0.5};
  tutorial->showGesture(g);
  EXPECT_TRUE(tutorial->isShowing);
  EXPECT_EQ(hand->parent(), layer(Displayer::TUTORIAL_LAYER).get());
  const double cycle = TutorialPointer::gestureSeconds(g);
  EXPECT_FALSE(ringShows()) << "the hand comes lifted";
  const Trace once = watch(cycle);
  EXPECT_EQ(once.presses, 1);
  ASSERT_FALSE(once.pressed.empty());
  EXPECT_NEAR(once.pressed.front().x, 100, 2);
  EXPECT_NEAR(once.pressed.front().y, 500, 2);
  EXPECT_NEAR(once.pressed.back().x, 440, 1);
  EXPECT_NEAR(once.pressed.back().y, 300, 1);
  // No jump a child could not follow.
  for (std::size_t i = 1; i < once.pressed.size(); ++i)
    EXPECT_LT(std::hypot(once.pressed[i].x - once.pressed[i - 1].x,
                         once.pressed[i].y - once.pressed[i - 1].y),
              TutorialPointer::GESTURE_SPEED * 2 * rt::StageHost::kFrameSeconds)
        << i;
  const Trace again = watch(cycle + 1);
  EXPECT_EQ(again.presses, 1) << "it shows again";
  tutorial->stopTutorial();
  // Two whole cycles are watched, so a repeat still waiting after the stop would be caught.
  EXPECT_EQ(watch(cycle * 2).presses, 0) << "stopped for good";
  EXPECT_FALSE(tutorial->isShowing);
}

// A quick stroke keeps its own speed; the hammer needs one.
TEST_F(TutorialGestureTest, AQuickStrokeMovesAtItsOwnSpeed) {
  // The leg carries its own speed of 700 units a second, so its 300 units take about 0.43 s.
  const TutorialPointer::Gesture g{.down = {600, 300}, .path = {{{300, 300}, 700}}, .hold = 0};
  tutorial->showGesture(g);
  const Trace t = watch(TutorialPointer::gestureSeconds(g));
  double fastest = 0;
  for (std::size_t i = 1; i < t.pressed.size(); ++i)
    fastest = std::max(fastest, std::abs(t.pressed[i].x - t.pressed[i - 1].x));
  EXPECT_GT(fastest / rt::StageHost::kFrameSeconds, 600);
  EXPECT_LT(fastest / rt::StageHost::kFrameSeconds, 800);
}

}  // namespace
