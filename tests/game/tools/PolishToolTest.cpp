#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SnappingToolsTest.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "tools/PolishTool.h"

namespace {

class PolishToolTest : public SnappingToolsTest {
 protected:
  void SetUp() override {
    SnappingToolsTest::SetUp();
    polish = std::dynamic_pointer_cast<PolishTool>(tools->getTool(ToolsEnum::POLISH_TOOL));
    file = polish->getView()->getChildByName("pile");
  }
  // A shelf press: the pet's magnified picture, then the pick.
  void press() {
    polish->setViews({AssetFactory::getAsset("tools.horse_magnifiy_view")});
    pick(ToolsEnum::POLISH_TOOL, {300, 200});
  }
  // The part found under the lens: the care stage's order; the file is up at 0.9 s.
  std::shared_ptr<Timings> snapOn(rt::Point part) {
    auto times = watch(*polish);
    polish->animate();
    polish->setCoords(part);
    at(1.2);
    return times;
  }
  // The file drawn to x in the view, one frame with the care stage's update.
  void fileTo(double x) {
    file->setPosition(x, -20);
    polish->update(kFrame);
    frames(1);
  }
  // Frames with the care stage's update and the file left where it is.
  void rest(double seconds) {
    for (long f = 0; f < static_cast<long>(seconds * 60 + 0.5); ++f) {
      polish->update(kFrame);
      frames(1);
    }
  }
  bool ringShows() const {
    const auto& hand = *polish->getTutorial()->getPointer();
    const auto ring = hand.getView()->getChildByName("press");
    return hand.visible() && hand.alpha() > 0.5 && ring->visible() && ring->alpha() > 0.5;
  }
  rt::Point ringMiddle() const {
    const auto b =
        polish->getTutorial()->getPointer()->getView()->getChildByName("press")->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  int strokes() const {
    return startsOf(SoundBootstrap::SOUND_POLISH_0) + startsOf(SoundBootstrap::SOUND_POLISH_1) +
           startsOf(SoundBootstrap::SOUND_POLISH_2);
  }
  // Leftward strokes across the spot, back to its right edge when the file reaches the left,
  // until three counted; the last just made. The record left by an earlier polishing decides
  // which moves count.
  void polishThrice() {
    const int before = strokes();
    double x = -45;
    fileTo(x);
    for (int move = 0; move < 20 && strokes() - before < 3; ++move) {
      x = x - 40 < -280 ? -45 : x - 40;
      frames(30);
      fileTo(x);
    }
  }
  std::vector<double> lifetimes() const {
    std::vector<double> out;
    for (const auto& p : polish->getStarBurst()->emitter()->particles())
      out.push_back(p.lifetime);
    return out;
  }

  std::shared_ptr<PolishTool> polish;
  std::shared_ptr<rt::DisplayObject> file;
};

// A stroke is a child's quick one: more than 25 units to the left within 0.2 s, on the spot.
TEST_F(PolishToolTest, StrokesCountOnlyQuickLeftwardsMovesOnTheSpotAndOutsideAPuff) {
  press();
  const auto times = snapOn({200, 400});
  EXPECT_NEAR(polish->x(), 480, 1e-9) << "the lens is brought over the part";
  EXPECT_NEAR(polish->y(), 400, 1e-9);
  EXPECT_TRUE(file->visible());
  EXPECT_NEAR(file->alpha(), 1, 1e-9);
  const double off = 100;
  struct Step {
    double x;
    double restAfter;
    int strokes;
    const char* why;
  };
  const Step steps[] = {
      {-20, 0, 0, "beside the spot nothing counts"},
      {-50, 0, 0, "coming onto the spot is no stroke"},
      {-70, 0, 0, "20 units to the left is not enough"},
      {-76, 0.5, 1, "26 within 0.2 s is"},
      {-90, 0, 1, "14 to the left"},
      {-104, 0, 2, "28 within two frames"},
      {-140, 0.5, 2, "none while the dust still falls"},
      {-160, 0, 2, "20 from where it rested"},
      {off, 0, 2, "off the spot"},
      {-60, 0, 2, "back on the spot"},
      {-90, 0, 3, "30 to the left at once"},
  };
  for (const auto& s : steps) {
    fileTo(s.x);
    EXPECT_EQ(strokes(), s.strokes) << s.x << ": " << s.why;
    rest(s.restAfter);
  }
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_POLISH_0), 1);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_POLISH_1), 1);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_POLISH_2), 1);
  EXPECT_TRUE(polish->getView()->getChildByName("dust")->visible());
  const double third = host->time() - kFrame;
  runUntil(third, 0.65 - kFrame);
  EXPECT_TRUE(times->completes.empty());
  runUntil(third, 0.65 + kFrame);
  ASSERT_EQ(times->completes.size(), 1u);
  EXPECT_TRUE(polish->isIdle && polish->isActive && !polish->isAnimating);
  fileTo(-150);
  fileTo(-200);
  frames(60);
  EXPECT_EQ(strokes(), 3) << "strokes after the third do nothing";
  EXPECT_EQ(times->completes.size(), 1u);
  EXPECT_TRUE(times->actions.empty());
  EXPECT_NEAR(polish->getView()->getChildByName("magnifier")->scaleX(), 0.5, 1e-9);
}

// A slow crawl across the spot, however far, is no stroke.
TEST_F(PolishToolTest, ASlowCrawlIsNoStroke) {
  press();
  snapOn({200, 400});
  for (double x = -50; x > -250; x -= 1.5)
    fileTo(x);
  EXPECT_EQ(strokes(), 0) << "90 units a second";
}

TEST_F(PolishToolTest, TheFileHintShowsAtEveryPolishingUntilTheFileIsPressed) {
  press();
  snapOn({200, 400});
  EXPECT_TRUE(polish->getTutorial()->isShowing);
  const rt::Point onFile = file->localToGlobal({-100, 0});
  host->press(onFile);
  EXPECT_FALSE(polish->getTutorial()->isShowing) << "a press on the file stops the hint";
  host->move({onFile.x - 60, onFile.y + 15});
  EXPECT_NEAR(file->localToGlobal({-100, 0}).x, onFile.x - 60, 1e-6) << "the file follows";
  host->release({onFile.x - 60, onFile.y + 15});
  polishThrice();
  frames(90);

  // Taken again from where it waits, the next part shows the strokes again.
  pointTo({480, 400});
  polish->activate();
  snapOn({200, 400});
  EXPECT_TRUE(polish->getTutorial()->isShowing);
  polish->deactivate();
  EXPECT_FALSE(polish->getTutorial()->isShowing) << "put down, no hint is left";
}

// A child who puts the finger down where the hint's ring goes down and moves as it moves polishes
// the part: the hint is strokes a child can make.
TEST_F(PolishToolTest, CopyingTheFileHintPolishesThePart) {
  press();
  const auto times = snapOn({200, 400});
  std::vector<rt::Point> ring;
  for (int f = 0; f < 900; ++f) {
    rest(kFrame);
    if (ringShows())
      ring.push_back(ringMiddle());
    else if (!ring.empty())
      break;
  }
  ASSERT_GT(ring.size(), 10u) << "the finger goes down and moves";
  const auto onFile = file->getBounds(nullptr);
  EXPECT_TRUE(onFile.contains(ring.front())) << "down on the file";
  host->move(ring.front());
  host->press(ring.front());
  for (const auto& p : ring) {
    host->move(p);
    polish->update(kFrame);
  }
  host->release(ring.back());
  EXPECT_EQ(strokes(), 3);
  rest(1);
  EXPECT_EQ(times->completes.size(), 1u);
}

TEST_F(PolishToolTest, TheFirstBurstLivesLongAndLaterOnesAreShort) {
  press();
  snapOn({200, 400});
  polishThrice();
  ASSERT_FALSE(lifetimes().empty());
  for (double life : lifetimes()) {
    EXPECT_GE(life, 0.9);
    EXPECT_LE(life, 1.8);
  }
  frames(120);
  polish->activate();
  snapOn({200, 400});
  polishThrice();
  ASSERT_FALSE(lifetimes().empty());
  for (double life : lifetimes()) {
    EXPECT_GE(life, 0.3);
    EXPECT_LE(life, 0.7);
  }
}

// The care stage ignores shelf presses while its current tool is busy; a polish put down must
// not report itself busy.
TEST_F(PolishToolTest, PutDownItIsNoLongerBusy) {
  press();
  snapOn({200, 400});
  EXPECT_TRUE(polish->isActive);
  polish->deactivate();
  EXPECT_FALSE(polish->isActive || polish->isAnimating || polish->isIdle);
}

}  // namespace
