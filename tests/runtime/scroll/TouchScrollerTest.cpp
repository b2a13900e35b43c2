/*
 * Drives a touch scroller with hand-made pointer events and fixed time steps, then checks its
 * position, its speed and the part of the text that shows. A press is dispatched on the text,
 * while moves and releases are dispatched on the stage. Time passes only when a test calls update,
 * so coasting and springing back are repeatable.
 */
#include "runtime/scroll/TouchScroller.h"

#include <gtest/gtest.h>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A text 1000 units tall in a viewport of 410 × 322, as the for-parents window shows it.
struct TouchScrollerTest : ::testing::Test {
  std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 768, 132);
  std::shared_ptr<rt::Container> text = rt::make<rt::Container>();
  std::shared_ptr<rt::TouchScroller> scroller;

  void SetUp() override {
    text->setPosition(100, 100);
    stage->addChild(text);
    scroller = make(1000);
  }
  // Each call makes a new scroller on the same text. Tests assign it to the fixture's scroller,
  // which lets go of the one before.
  std::shared_ptr<rt::TouchScroller> make(double textHeight) {
    return rt::TouchScroller::create(text, rt::Rect::of(0, 0, 410, 322),
                                     rt::Rect::of(0, 0, 410, textHeight));
  }
  void press(double x, double y) {
    rt::PointerEvent e{{x, y}, text.get(), text.get()};
    text->pointer().mouseDown.dispatch(e);
  }
  void move(double x, double y) {
    rt::PointerEvent e{{x, y}, stage.get(), stage.get()};
    stage->stageMouseMove().dispatch(e);
  }
  void release(double x, double y) {
    rt::PointerEvent e{{x, y}, stage.get(), stage.get()};
    stage->stageMouseUp().dispatch(e);
  }
  // A drag in even steps, one a frame.
  void drag(double y0, double y1, int frames, bool letGo = true) {
    press(200, y0);
    for (int i = 1; i <= frames; ++i) {
      // Multiplying before dividing makes the last step land exactly on y1, so a test can compare
      // the position after the drag.
      move(200, y0 + (y1 - y0) * i / frames);
      scroller->update(kFrame);
    }
    if (letGo) release(200, y1);
  }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame)
      scroller->update(kFrame);
  }
  // Reads the rectangle set on the text itself, so a test can tell whether the scroller's own
  // position also reached the display. It needs a scroll rectangle to be set.
  double shownTop() const { return text->scrollRect()->y; }
};

TEST_F(TouchScrollerTest, TheTextShowsOnlyTheViewport) {
  ASSERT_TRUE(text->scrollRect());
  const rt::Rect shown = *text->scrollRect();
  EXPECT_EQ(shown.x, 0);
  EXPECT_EQ(shown.y, 0);
  EXPECT_EQ(shown.width, 410);
  EXPECT_EQ(shown.height, 322);
}

TEST_F(TouchScrollerTest, ADragMovesTheTextWithThePointerInItsOwnUnits) {
  struct Case {
    double scale, dragY, expectedTop;
  };
  // The pointer moves in stage units and the top is in text units: 120 up at scale 2 is 120 / 2 =
  // 60, and at scale 0.5 it is 240.
  const Case cases[] = {{1, -120, 120}, {2, -120, 60}, {0.5, -120, 240}};
  for (const auto& c : cases) {
    text->setScale(c.scale);
    // Made anew after the scale is set; each expected top is counted from 0, not from where the
    // last case ended.
    scroller = make(1000);
    press(200, 400);
    move(200, 400 + c.dragY);
    EXPECT_DOUBLE_EQ(scroller->scrollY(), c.expectedTop) << "scale " << c.scale;
    EXPECT_DOUBLE_EQ(shownTop(), c.expectedTop) << "scale " << c.scale;
    release(200, 400 + c.dragY);
  }
}

TEST_F(TouchScrollerTest, PulledPastAnEndItFollowsAtHalfAndBouncesBack) {
  struct Case {
    double from, to, pulledTop, restTop;
  };
  // The bottom end is 1000 − 322 = 678.
  const Case cases[] = {{300, 500, -100, 0}, {700, -278, 678 + 150, 678}};
  for (const auto& c : cases) {
    // Not let go yet, so the pulled position can be read before the spring starts.
    drag(c.from, c.to, 1, false);
    EXPECT_DOUBLE_EQ(scroller->scrollY(), c.pulledTop) << c.from << " to " << c.to;
    release(200, c.to);
    run(1.0);
    EXPECT_DOUBLE_EQ(scroller->scrollY(), c.restTop) << c.from << " to " << c.to;
    EXPECT_DOUBLE_EQ(shownTop(), c.restTop);
    EXPECT_EQ(scroller->velocity(), 0);
  }
}

TEST_F(TouchScrollerTest, AFlickCoastsOnAndComesToRestInside) {
  drag(500, 400, 10);  // 10 units a frame, 600 a second
  const double atRelease = scroller->scrollY();
  EXPECT_DOUBLE_EQ(atRelease, 100);
  scroller->update(kFrame);
  EXPECT_GT(scroller->scrollY(), atRelease);
  run(5.0);
  EXPECT_EQ(scroller->velocity(), 0);
  EXPECT_GT(scroller->scrollY(), atRelease + 200);
  EXPECT_LE(scroller->scrollY(), 678);
}

TEST_F(TouchScrollerTest, AFlickTowardsAnEndOvershootsThenSettlesOnIt) {
  drag(700, 60, 10);  // ends at 640, coasting at over 3800 a second
  bool past = false;
  for (int i = 0; i < 300; ++i) {
    scroller->update(kFrame);
    // Has to be caught while the frames run, since the resting place alone would not show the
    // overshoot.
    past = past || scroller->scrollY() > 678;
  }
  EXPECT_TRUE(past);
  EXPECT_DOUBLE_EQ(scroller->scrollY(), 678);
}

TEST_F(TouchScrollerTest, HoldingStillBeforeTheReleaseStopsTheCoast) {
  drag(500, 400, 10, false);
  // Updates without a move stand for a finger at rest, and the speed of the drag has to fade
  // during them.
  for (int i = 0; i < 10; ++i)
    scroller->update(kFrame);
  release(200, 400);
  run(1.0);
  EXPECT_NEAR(scroller->scrollY(), 100, 1);
}

TEST_F(TouchScrollerTest, TextNoTallerThanTheViewportNeverMoves) {
  // 322 is exactly the viewport's height, the limit at which there is still nothing to scroll.
  for (const double height : {322.0, 100.0}) {
    scroller = make(height);
    EXPECT_FALSE(scroller->scrollable());
    drag(500, 100, 10);
    run(1.0);
    // Not even the half-speed pull past an end may show, though the drag covers 400 units.
    EXPECT_EQ(scroller->scrollY(), 0) << height;
    EXPECT_EQ(shownTop(), 0) << height;
  }
}

TEST_F(TouchScrollerTest, AfterTheReleaseThePointerNoLongerScrolls) {
  drag(500, 400, 1);
  run(5.0);
  const double rest = scroller->scrollY();
  move(200, 0);
  EXPECT_EQ(scroller->scrollY(), rest);
  // The release must also take the move listener off the stage, not just ignore what it hears.
  EXPECT_EQ(stage->stageMouseMove().numListeners(), 0u);
}

TEST_F(TouchScrollerTest, ALongFrameSpringsBackWithoutOvershoot) {
  drag(300, 500, 1);
  // One step as long as 120 frames, starting from −100: the spring must land on 0 and not be
  // thrown past it.
  scroller->update(2.0);
  EXPECT_DOUBLE_EQ(scroller->scrollY(), 0);
}

TEST_F(TouchScrollerTest, DroppingTheScrollerMidDragEndsIt) {
  press(200, 500);
  scroller.reset();
  move(200, 100);
  release(200, 100);
  EXPECT_EQ(stage->stageMouseMove().numListeners(), 0u);
  // Had the move from 500 to 100 still been heard, the top would be 400.
  EXPECT_EQ(text->scrollRect()->y, 0);
}

}  // namespace
