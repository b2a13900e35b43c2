/*
 * Checks the tools that finish their job by themselves once it starts: the pill that flies to its
 * target, the bag that drops into the bin and the dropper that visits the eyes. The work starts
 * with setCoords and then animate, or with setPoints for the dropper, and ends in one completion
 * at a fixed time. The tests call watch before the start, and at(t) then runs on to t seconds of
 * the work. Between such moments they read positions, scales, visibility and the sounds started so
 * far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SnappingToolsTest.h"
#include "data/AppData.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "tools/EyeDropsTool.h"
#include "tools/PillTool.h"
#include "tools/PoopBinTool.h"

namespace {

using Eyes = std::vector<rt::Point>;

class FinishingToolsTest : public SnappingToolsTest {
 protected:
  // Starts the tool's work the way the care stage does for it: the target first for the pill and
  // the bag, the eyes for the dropper.
  std::shared_ptr<Timings> start(const std::string& key, rt::Point target, const Eyes& eyes) {
    auto tool = std::dynamic_pointer_cast<SnappingTool>(tools->getTool(key));
    // Watching begins before the work does, so that the recorded times count from its start and no
    // early report is missed.
    auto times = watch(*tool);
    // The cast decides how to start: setPoints both gives the dropper its eyes and sets it going,
    // so animate is called for the other tools alone.
    if (auto dropper = std::dynamic_pointer_cast<EyeDropsTool>(tool)) {
      EXPECT_TRUE(dropper->setPoints(eyes));
    } else {
      tool->setCoords(target);
      tool->animate();
    }
    return times;
  }
};

TEST_F(FinishingToolsTest, EachToolReportsItsCompletionOnceAtItsTime) {
  struct Case {
    const char* key;
    Eyes eyes;
    double end;
  };
  // The two dropper rows show what a further eye costs: 3.9 - 2.2 = 1.7 s. The dropper's own test
  // below finds the second drop at the tip at 1.7 s.
  const Case cases[] = {
      {ToolsEnum::PILL_TOOL, {}, 1.0},
      {ToolsEnum::POOP_BIN_TOOL, {}, 2.2},
      {ToolsEnum::EYE_DROPS_TOOL, {{400, 300}, {520, 300}}, 3.9},
      {ToolsEnum::EYE_DROPS_TOOL, {{400, 300}}, 2.2},
  };
  for (const auto& c : cases) {
    const auto tool = pick<SnappingTool>(c.key, {300, 200});
    const auto times = start(c.key, {450, 330}, c.eyes);
    EXPECT_TRUE(tool->isAnimating && tool->isActive && !tool->isIdle) << c.key;
    at(c.end / 2);
    // A second animate half way must not start the work again. If it did, the pill would complete
    // at about 1.5 s instead of 1.0 s.
    tool->animate();
    at(c.end - 2 * kFrame);
    EXPECT_TRUE(times->completes.empty()) << c.key;
    // Running a second past the end gives a repeated completion time to show up before the count
    // is checked.
    at(c.end + 1);
    ASSERT_EQ(times->completes.size(), 1u) << c.key;
    EXPECT_NEAR(times->completes[0], c.end, kFrame) << c.key << " with " << c.eyes.size();
    EXPECT_TRUE(times->actions.empty()) << c.key;
    // Finished but not yet put down: isActive is off and isIdle on, while isAnimating stays on
    // until deactivate clears all of them.
    EXPECT_TRUE(tool->isIdle && !tool->isActive && tool->isAnimating) << c.key;
    tool->deactivate();
    EXPECT_FALSE(tool->isIdle || tool->isAnimating || tool->isActive) << c.key;
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

TEST_F(FinishingToolsTest, ThePillFliesIntoTheMouthShrinkingAndTurning) {
  const auto pill = pick<PillTool>(ToolsEnum::PILL_TOOL, {300, 200});
  EXPECT_EQ(pill->getPoint(), (rt::Point{300, 200}));
  pointTo({340, 260});
  EXPECT_EQ(pill->getPoint(), (rt::Point{340, 260})) << "it follows the finger";
  watch(*pill);
  pill->setCoords({450, 330});
  EXPECT_EQ(pill->getPoint(), (rt::Point{340, 260})) << "the target alone moves nothing";
  pill->animate();
  // The finger moves away during the flight and must not pull the pill off its way to (450, 330).
  pointTo({100, 100});
  at(0.5);
  EXPECT_GT(pill->scaleX(), 0.1);
  EXPECT_LT(pill->scaleX(), 1);
  at(1);
  EXPECT_NEAR(pill->x(), 450, 1e-6);
  EXPECT_NEAR(pill->y(), 330, 1e-6);
  EXPECT_NEAR(pill->scaleX(), 0, 1e-9);
  // The flight ends one degree short of a full turn, so the put-down has to bring the rotation
  // back to 0. Full scale and alpha are expected once the pill is activated again.
  EXPECT_NEAR(pill->rotation(), 359, 1e-6);
  pill->deactivate();
  EXPECT_DOUBLE_EQ(pill->rotation(), 0);
  pill->activate();
  EXPECT_DOUBLE_EQ(pill->scaleX(), 1) << "taken again whole";
  EXPECT_DOUBLE_EQ(pill->alpha(), 1);
}

TEST_F(FinishingToolsTest, TheBagIsCarriedOverTheRisingBinAndDropsWhereTheBinStoodAtTheSnap) {
  const auto bag = pick<PoopBinTool>(ToolsEnum::POOP_BIN_TOOL, {300, 200});
  const auto tray = bag->getTray();
  const auto picture = bag->getView();
  // The left edge that centres the tray across the stage. The bag is expected at this same x when
  // it hangs over the bin.
  const double trayX = AppData::NEW_WIDTH / 2 - tray->width() / 2;
  EXPECT_EQ(bag->getPoint(), (rt::Point{300, 200}));
  EXPECT_EQ((rt::Point{bag->x(), bag->y()}), (rt::Point{0, 0})) << "the bag moves, not the tool";
  EXPECT_TRUE(picture->getChildByName("opened")->visible());
  EXPECT_FALSE(picture->getChildByName("wrapped")->visible());
  EXPECT_NEAR(tray->x(), trayX, 1e-9);
  EXPECT_DOUBLE_EQ(tray->y(), 768);

  // The droppings found 0.25 s after the pick, while the bin still rises.
  const double picked = host->time();
  pointTo({320, 240});
  runUntil(picked, 0.25);
  EXPECT_EQ(bag->getPoint(), (rt::Point{320, 240}));
  const auto times = watch(*bag);
  bag->setCoords({410, 300});
  bag->animate();
  // Read at the snap, while the bin is still moving. The bag's drop ends 30 below this value, even
  // though the tray has by then gone on up to 768 minus its height.
  const double binTopAtSnap = tray->y();
  EXPECT_GT(binTopAtSnap, 768 - tray->height() + 1) << "still rising";
  EXPECT_TRUE(picture->getChildByName("wrapped")->visible());
  EXPECT_FALSE(picture->getChildByName("opened")->visible());
  EXPECT_EQ(bag->getPoint(), (rt::Point{410, 300}));
  pointTo({100, 600});
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_BAG_CRUMBLE), 1);
  at(0.7);
  EXPECT_EQ(bag->getPoint(), (rt::Point{trayX, 160})) << "over the bin";
  at(1.0);
  EXPECT_EQ(bag->getPoint(), (rt::Point{trayX, 160}));
  at(2.0);
  EXPECT_NEAR(tray->y(), 768 - tray->height(), 1e-9) << "the bin has risen meanwhile";
  EXPECT_NEAR(bag->getPoint().y, binTopAtSnap + 30, 1e-9);
  EXPECT_NEAR(picture->scaleX(), 0.4, 1e-9);
  EXPECT_FALSE(picture->visible());
  at(2.2);
  EXPECT_EQ(times->completes.size(), 1u);

  bag->deactivate();
  frames(30);
  EXPECT_NEAR(tray->y(), 768, 1e-9) << "the bin slides down in 0.5 s";
  // The drop left the picture hidden and scaled to 0.4, so activation must restore its visibility,
  // alpha, scale and the opened look.
  bag->activate();
  EXPECT_TRUE(picture->visible());
  EXPECT_DOUBLE_EQ(picture->alpha(), 1);
  EXPECT_DOUBLE_EQ(picture->scaleX(), 1);
  EXPECT_TRUE(picture->getChildByName("opened")->visible());
}

// The bag's point is what the droppings are tested against; it must be the bag's place on the
// tools layer even when the tool object does not stand on the layer's origin.
TEST_F(FinishingToolsTest, TheBagsPointIsOnTheToolsLayerWhereverTheToolStands) {
  const auto bag = std::dynamic_pointer_cast<PoopBinTool>(tools->getTool(ToolsEnum::POOP_BIN_TOOL));
  // Away from the origin and at half size, the tool's own coordinates differ from the layer's: the
  // finger at (300, 200) is (400, 300) inside the tool. A point reported in the wrong coordinates
  // would therefore show.
  bag->setPosition(100, 50);
  bag->setScale(0.5);
  pointTo({300, 200});
  layer(Displayer::TOOLS_LAYER)->addChild(bag);
  bag->activate();
  // Measures the bag's place independently of getPoint. Dividing the global position by kScale
  // gives tools layer units, and a lambda is used because the place is read again after setCoords.
  const auto underFinger = [&] {
    const rt::Point p = bag->getView()->localToGlobal({0, 0});
    return rt::Point{p.x / kScale, p.y / kScale};
  };
  EXPECT_NEAR(underFinger().x, 300, 1e-9);
  EXPECT_NEAR(underFinger().y, 200, 1e-9);
  EXPECT_NEAR(bag->getPoint().x, 300, 1e-9);
  EXPECT_NEAR(bag->getPoint().y, 200, 1e-9);
  bag->setCoords({410, 300});
  EXPECT_NEAR(underFinger().x, 410, 1e-9);
  EXPECT_NEAR(bag->getPoint().y, 300, 1e-9);
  const auto hotspot = bag->getHotspot()->localToGlobal({0, 0});
  EXPECT_NEAR(bag->getHotspotPoint().x, hotspot.x / kScale, 1e-9);
  EXPECT_NEAR(bag->getHotspotPoint().y, hotspot.y / kScale, 1e-9);
}

TEST_F(FinishingToolsTest, TheDropperVisitsEachEyeAndLetsOneDropFall) {
  const auto dropper = pick<EyeDropsTool>(ToolsEnum::EYE_DROPS_TOOL, {300, 200});
  EXPECT_DOUBLE_EQ(dropper->scaleX(), 0.75);
  EXPECT_FALSE(dropper->getHotspot()->visible());
  const auto drop = dropper->getView()->getChildByName("eyeDrop");
  const auto times = watch(*dropper);
  ASSERT_TRUE(dropper->setPoints(Eyes{{400, 300}, {520, 310}}));
  EXPECT_DOUBLE_EQ(drop->y(), 84);
  EXPECT_DOUBLE_EQ(drop->scaleX(), 0);
  at(0.3);
  // The dropper stops 133 units above the eye, here at (400, 167). The replaced second eye at
  // (600, 320) later gives (600, 187).
  EXPECT_EQ(dropper->getPoint(), (rt::Point{400, 300 - 133}));
  at(0.45);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_EYE_DROP), 0);
  at(0.5);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_EYE_DROP), 1);
  at(0.6);
  EXPECT_NEAR(drop->scaleX(), 1, 1e-9);
  // The drop has grown from nothing to full size by 0.6 s. By 0.9 s it has fallen 80 units, from
  // 84 to 164, and shrunk to nothing again.
  at(0.9);
  EXPECT_NEAR(drop->y(), 164, 1e-9);
  EXPECT_NEAR(drop->scaleX(), 0, 1e-9);

  // A list handed on while it works replaces the one it follows; the drops do not start again.
  EXPECT_TRUE(dropper->setPoints(Eyes{{400, 300}, {600, 320}}));
  at(1.7);
  EXPECT_DOUBLE_EQ(drop->y(), 84) << "the second drop starts at the tip";
  at(2.0);
  EXPECT_EQ(dropper->getPoint(), (rt::Point{600, 320 - 133}));
  // The second drop sounds 1.7 s after the first: 0.5 + 1.7 = 2.2. The count is still 2 at the
  // end, so the new list added no extra drop.
  at(2.2);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_EYE_DROP), 2);
  at(3.4);
  EXPECT_TRUE(dropper->visible());
  at(3.9);
  EXPECT_FALSE(dropper->visible());
  EXPECT_EQ(times->completes.size(), 1u);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_EYE_DROP), 2);
}

TEST_F(FinishingToolsTest, TheDropperRefusesNothingAndAnEmptyListAndStaysInTheHand) {
  const auto dropper = pick<EyeDropsTool>(ToolsEnum::EYE_DROPS_TOOL, {300, 200});
  const auto times = watch(*dropper);
  // No value and an empty list are both refused: setPoints returns false and the tool starts
  // nothing.
  for (const auto& points : {std::optional<Eyes>{}, std::optional<Eyes>{Eyes{}}}) {
    EXPECT_FALSE(dropper->setPoints(points));
    EXPECT_FALSE(dropper->isAnimating || dropper->isActive);
  }
  pointTo({330, 220});
  EXPECT_NEAR(dropper->workingEnd().x, 330, 1e-9) << "still following";
  EXPECT_NEAR(dropper->workingEnd().y, 220, 1e-9);
  // Longer than the 3.9 s that two eyes take, so work started in spite of the refusal would have
  // had time to complete.
  at(5);
  EXPECT_TRUE(times->completes.empty());
}

}  // namespace
