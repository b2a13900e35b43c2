/*
 * Drives a ScrollableLevelSelect over a plain 2900-wide map and checks where the map's x ends up
 * after drags, glides and timed pans. The fixture's build makes the stage, the map and the
 * scroller and hooks update to the stage's frames, so the scroller advances as a test runs frames.
 * Drag tests feed pointer events through host and let glide bring the map to rest; pan tests call
 * doShowcase or scrollTo and let scrolledTime listen for the scrolled signal. Tests that build
 * once per case call restart before the next one.
 */
#include "components/ScrollableLevelSelect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MapStageTest.h"
#include "runtime/display/Shape.h"

namespace {

// On a 1024-wide stage this leaves the map's x a range from 1024 − 2900 = −1876 (right end) to 0
// (left end).
constexpr double kMapWidth = 2900;

class ScrollableLevelSelectTest : public MapStageTest {
 protected:
  void build(int width, int height) {
    startStage(width, height);
    map = rt::make<rt::Container>();
    auto picture = rt::make<rt::Shape>();
    picture->addPath().rect(0, 0, kMapWidth, 768).fill = rt::Paint::solid(0x9ed36a);
    map->addChild(picture);
    scroller = ScrollableLevelSelect::create(map, true, false);
    scroller->setLimit(kMapWidth);
    layer(Displayer::MENU_LAYER)->addChild(scroller);
    // Nothing else in this fixture calls update, so the glide after a release depends on this
    // hook.
    host->stage()->enterFrame().add(scroller, [s = scroller.get()] { s->update(0); });
  }
  std::shared_ptr<rt::DisplayObject> buttonAt(double x) {
    auto b = rt::make<rt::Container>();
    b->setX(x);
    return b;
  }
  // The content's x after each of the next frames, until it has stood still for a frame.
  std::vector<double> glide() {
    std::vector<double> xs{map->x()};
    // The body runs once before the test, so there are two values to compare. Exact equality is
    // enough, because the scroller ends a glide by setting its step to 0; the cap of 400 values
    // stops a map that never rests.
    do {
      host->runFrames(1);
      xs.push_back(map->x());
    } while (xs[xs.size() - 1] != xs[xs.size() - 2] && xs.size() < 400);
    return xs;
  }
  // Seconds from start (the host's time when the pan began) to scrolled; −1 when it never came.
  double scrolledTime(double upTo, double start = -1) {
    double when = -1;
    // A negative start means the pan began just now. A caller that ran frames since the pan began
    // must pass its own start, or those frames are missing from the result.
    if (start < 0) start = host->time();
    scroller->scrolled.add(scroller, [&] { when = host->time() - start; });
    waitFor(upTo);
    return when;
  }

  std::shared_ptr<rt::Container> map;
  std::shared_ptr<ScrollableLevelSelect> scroller;
};

TEST_F(ScrollableLevelSelectTest, DragMovesTheMapByOneAndAHalfStepsOverTheLayerScaleSquared) {
  build(1920, 1080);
  ASSERT_DOUBLE_EQ(layerScale(), 1.40625);
  map->setX(-1000);
  host->press({500, 500});
  // 100 px give 1.5 × 100 / 1.40625² = 75.85; the 50 px back then take away half of that.
  host->move({600, 500});
  EXPECT_NEAR(map->x(), -1000 + 75.85, 0.01);
  host->move({550, 500});
  EXPECT_NEAR(map->x(), -1000 + 75.85 / 2, 0.01);
}

TEST_F(ScrollableLevelSelectTest, AfterReleaseTheMapGlidesLosingFourteenPercentAFrame) {
  build(1024, 768);
  map->setX(-1000);
  host->press({500, 400});
  host->move({480, 400});
  const double afterDrag = map->x();
  EXPECT_DOUBLE_EQ(afterDrag, -1030);
  host->release({480, 400});
  const auto xs = glide();
  EXPECT_DOUBLE_EQ(xs[0] - afterDrag, -30);  // the release frame still moves by the last step
  // The last two values are equal, so the bound leaves out the final step of 0, which would break
  // the constant ratio.
  for (std::size_t i = 1; i + 2 < xs.size(); ++i)
    EXPECT_NEAR((xs[i + 1] - xs[i]) / (xs[i] - xs[i - 1]), 0.86, 1e-9) << i;
  // The steps form a geometric series that includes the release step: 30 + 30 × 0.86 + … = 30 / (1
  // − 0.86), about 214.3. The tolerance covers the tail that is cut off when the glide stops.
  EXPECT_NEAR(xs.back() - afterDrag, -30 / 0.14, 0.5);
  EXPECT_FALSE(scroller->dragging());
  EXPECT_EQ(scroller->step(), 0);
}

TEST_F(ScrollableLevelSelectTest, ReleaseAfterAStillFingerLeavesNoGlide) {
  build(1024, 768);
  map->setX(-700);
  // Puts the last known pointer 700 px away from the press. A step measured from there, and not
  // from the press itself, would throw the map sideways.
  host->move({100, 100});
  host->press({800, 400});  // far from where the pointer last was
  host->runFrames(5);
  host->release({800, 400});
  host->runFrames(5);
  EXPECT_DOUBLE_EQ(map->x(), -700);
}

TEST_F(ScrollableLevelSelectTest, TheMapStopsAtBothEnds) {
  build(1024, 768);
  EXPECT_DOUBLE_EQ(scroller->minX(), 1024 - kMapWidth);
  struct Case {
    double from, to, expected;
  };
  // At scale 1 an 800 px drag asks for 1200 units: from −900 that would be 300 or −2100, both
  // beyond the ends.
  const Case cases[] = {{100, 900, 0}, {900, 100, 1024 - kMapWidth}};
  for (const auto& c : cases) {
    map->setX(-900);
    host->drag({{c.from, 400}, {c.to, 400}}, 4);
    glide();
    EXPECT_DOUBLE_EQ(map->x(), c.expected) << c.from << " to " << c.to;
    host->runFrames(1);
  }
}

TEST_F(ScrollableLevelSelectTest, AReleaseOverSomethingElseStillEndsTheDrag) {
  build(1024, 768);
  auto button = rt::make<rt::Shape>();
  // Covers x 900 to 1020 and y 600 to 760 on the layer used here, so the release at (950, 650)
  // lands on this shape and not on the map.
  button->addPath().rect(900, 600, 120, 160).fill = rt::Paint::solid(0xffd23f);
  layer(Displayer::UI_LAYER)->addChild(button);
  map->setX(-900);
  host->press({500, 650});
  host->move({950, 650});
  host->release({950, 650});
  EXPECT_FALSE(scroller->dragging());
  glide();
  const double settled = map->x();
  host->move({300, 650});
  host->runFrames(3);
  EXPECT_DOUBLE_EQ(map->x(), settled);
  host->drag({{600, 300}, {500, 300}}, 2);
  EXPECT_LT(map->x(), settled);  // the next press drags again
}

TEST_F(ScrollableLevelSelectTest, ShowcaseJumpsToTheRightEndAndPansTowardsTheCurrentButton) {
  struct Case {
    const char* what;
    bool hasTarget;
    double buttonX, target, duration;
  };
  const double minX = 1024 - kMapWidth;
  // The target puts the button at the screen's middle, 512, held within minX and 0: button 496
  // would give 16 and becomes 0. The full way takes 6 s and a shorter one its share, so button
  // 2000 gives −1488 and 6 × 388 / 1876, about 1.24 s.
  const Case cases[] = {
      {"no current button", false, 0, 0, 6},
      {"button 0 inside the first screen", true, 496, 0, 6},
      {"a button in the middle", true, 2000, 512 - 2000, 6 * (512 - 2000 - minX) / -minX},
      {"a button at the far right", true, 2800, minX, 0},
  };
  for (const auto& c : cases) {
    build(1024, 768);
    map->setX(-300);
    const double start = host->time();
    scroller->doShowcase(c.hasTarget ? buttonAt(c.buttonX) : nullptr);
    EXPECT_DOUBLE_EQ(map->x(), minX) << c.what;
    EXPECT_FALSE(scroller->scrollable) << c.what;
    EXPECT_FALSE(scroller->mouseChildren()) << c.what;
    // One frame short of the 30 that make up the half second.
    host->runFrames(29);
    EXPECT_DOUBLE_EQ(map->x(), minX) << c.what << ": still during the half-second pause";
    const double when = scrolledTime(c.duration + 1, start);
    EXPECT_NEAR(when, c.duration + 0.5, kFrame) << c.what;
    EXPECT_DOUBLE_EQ(map->x(), c.target) << c.what;
    EXPECT_TRUE(scroller->scrollable) << c.what;
    EXPECT_TRUE(scroller->mouseChildren() && scroller->mouseEnabled()) << c.what;
    restart();
  }
}

TEST_F(ScrollableLevelSelectTest, ScrollToCentresAButtonInTimeProportionalToTheWay) {
  const double minX = 1024 - kMapWidth;
  struct Case {
    double from, buttonX, target, duration;
  };
  // Same centring as the showcase, but from where the map stands, with 5 s for the full width and
  // a pause of 0.1 s: from 0 to −988 takes 5 × 988 / 1876, about 2.63 s.
  const Case cases[] = {
      {minX, 300, 0, 5},  // a button near the left edge pans to the left end
      {0, 300, 0, 0},     // already there
      {0, 1500, 512 - 1500, 5 * 988 / -minX},
      {0, 2850, minX, 5},
  };
  for (const auto& c : cases) {
    build(1024, 768);
    map->setX(c.from);
    scroller->scrollTo(buttonAt(c.buttonX));
    EXPECT_FALSE(scroller->scrollable);
    const double when = scrolledTime(c.duration + 0.5);
    EXPECT_NEAR(when, c.duration + 0.1, kFrame) << c.buttonX;
    EXPECT_DOUBLE_EQ(map->x(), c.target) << c.buttonX;
    EXPECT_TRUE(scroller->scrollable);
    restart();
  }
}

TEST_F(ScrollableLevelSelectTest, StopShowCaseLeavesTheMapWhereThePanLeftItAndSendsNothing) {
  build(1024, 768);
  scroller->doShowcase(nullptr);
  // The 0.5 s pause and 3 s of the 6 s pan, so the map is between the ends. The 5 s waited after
  // the stop exceed what was left of the pan.
  waitFor(3.5);
  const double halfway = map->x();
  EXPECT_GT(halfway, scroller->minX());
  EXPECT_LT(halfway, 0);
  scroller->stopShowCase();
  EXPECT_LT(scrolledTime(5), 0);
  EXPECT_DOUBLE_EQ(map->x(), halfway);
  EXPECT_FALSE(scroller->scrollable);
}

TEST_F(ScrollableLevelSelectTest, NoDragWhileAPanRuns) {
  build(1024, 768);
  map->setX(-500);
  // The target is 512 − 1012 = −500, where the map already stands, so a change of x could come
  // only from the drag.
  scroller->scrollTo(buttonAt(1012));
  host->drag({{600, 300}, {100, 300}}, 3);
  EXPECT_DOUBLE_EQ(map->x(), -500);  // still in the pan's 0.1 s pause
}

TEST_F(ScrollableLevelSelectTest, AMapAsWideAsTheScreenPansAtOnceInsteadOfDividingByZero) {
  build(2900, 768);
  ASSERT_DOUBLE_EQ(scroller->minX(), 0);
  scroller->scrollTo(buttonAt(2000));
  EXPECT_NEAR(scrolledTime(1), 0.1, kFrame);
  EXPECT_DOUBLE_EQ(map->x(), 0);
}

TEST_F(ScrollableLevelSelectTest, ButtonsSwitchTheMapsChildrenAndTheHelicopterGoesOnTop) {
  build(1024, 768);
  // This switch sits on the map, apart from the scroller's own mouseChildren, which a pan turns
  // off and on.
  scroller->disableButtons();
  EXPECT_FALSE(map->mouseChildren());
  scroller->enableButtons();
  EXPECT_TRUE(map->mouseChildren());
  auto helicopter = rt::make<rt::Container>();
  scroller->addHelicopter(helicopter);
  EXPECT_EQ(map->getChildAt(map->numChildren() - 1), helicopter);
}

}  // namespace
