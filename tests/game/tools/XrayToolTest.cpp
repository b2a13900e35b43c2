/*
 * Drives the x-ray tool on a simulated stage and checks what the player sees and what the game is
 * told. A test gives the tool its pictures, picks it up, starts a scan on one of them and steps
 * the clock to chosen moments. Flicker lengths come from a random stream loaded with fixed values,
 * so the end of a scan can be worked out beforehand. A tap on the bone after the scan leads to the
 * fix, the stars and one report: an action while parts remain, a completion after the last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SnappingToolsTest.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/device/Random.h"
#include "tools/XrayTool.h"

namespace {

using Views = std::vector<std::shared_ptr<rt::Clip>>;

// Stands for a pet's x-ray component: one picture per broken part, made from the parts' art.
Views xrays(const std::vector<std::string>& keys) {
  Views views;
  for (const auto& key : keys)
    views.push_back(AssetFactory::getAsset(key));
  return views;
}
Views chipmunk() {
  return xrays({"tools.chipmunk_neck_xray_tool_view", "tools.chipmunk_hand_xray_tool_view",
                "tools.chipmunk_leg_xray_tool_view"});
}

class XrayToolTest : public SnappingToolsTest {
 protected:
  // The cast result is used without a check, so the XRAY_TOOL entry has to be an XrayTool. The
  // pictures are set before the tool is picked up.
  std::shared_ptr<XrayTool> pickXray(const Views& views) {
    std::dynamic_pointer_cast<XrayTool>(tools->getTool(ToolsEnum::XRAY_TOOL))->setViews(views);
    return pick<XrayTool>(ToolsEnum::XRAY_TOOL, {300, 200});
  }
  // The care stage's order when it finds part i.
  std::shared_ptr<Timings> scan(XrayTool& xray, int i, rt::Point spot = {480, 360}) {
    // The watcher is attached before the scan starts, so the returned record covers this scan
    // alone and each part can be judged by its own counts.
    auto times = watch(xray);
    xray.setCurrentView(i);
    xray.animate();
    xray.setCoords(spot);
    return times;
  }
  std::shared_ptr<rt::DisplayObject> part(const XrayTool& xray, const char* name) const {
    return xray.getView()->getChildByName(name);
  }
  // Takes the bone's bounds in stage coordinates, so the tap meets its centre whatever the tool's
  // position and scale are at that moment.
  void tapBone(const XrayTool& xray) {
    const auto bone = part(xray, "brokenBone");
    const rt::Rect r = bone->getBounds(host->stage().get());
    host->tap({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Every flicker length drawn at r.
  void flickersAt(double r) {
    rt::setRandomSequence(rt::RandomStream::Gameplay, std::vector<double>(10, r));
  }
};

// Five flickers of 0.1 + 0.2 r on and half that off, from 0.8 s: the bone shows from T and takes
// its tap from T + 0.5.
TEST_F(XrayToolTest, TheBoneTakesItsTapHalfASecondAfterTheSeededScanEnds) {
  struct Case {
    double r;
    double scanEnd;
  };
  // With r = 0 a flicker is 0.1 s on and 0.05 s off, and 0.8 + 5 * 0.15 = 1.55. With r = 0.5 it is
  // 0.8 + 5 * 0.3 = 2.3. The last case sits just under r = 1, where 0.8 + 5 * 0.45 = 3.05.
  for (const Case c : {Case{0, 1.55}, Case{0.5, 2.3}, Case{0.999999, 3.05}}) {
    // The three cases share one fixture, so the tools are reset here and the tools layer is
    // emptied at the end of each round.
    tools->reset();
    const auto xray = pickXray(xrays({"tools.xray_tool_view"}));
    flickersAt(c.r);
    const auto times = scan(*xray, 0);
    EXPECT_TRUE(xray->isAnimating && xray->isActive);
    at(0.8);
    EXPECT_NEAR(xray->scaleX(), 1, 1e-9);
    EXPECT_TRUE(part(*xray, "screen")->visible());
    at(c.scanEnd - 2 * kFrame);
    EXPECT_NEAR(part(*xray, "brokenBone")->alpha(), 0, 0.05) << c.r;
    at(c.scanEnd + 0.02);
    EXPECT_FALSE(part(*xray, "screen")->visible()) << c.r << ": off after the fifth flicker";
    // Two frames before the bone starts to take taps.
    at(c.scanEnd + 0.5 - 2 * kFrame);
    tapBone(*xray);
    // Had the early tap counted, its report would have come 0.8 s later, at about scanEnd + 1.3,
    // so by now it would be seen.
    at(c.scanEnd + 1.5);
    EXPECT_EQ(times->completes.size(), 0u) << c.r << ": too early a tap does nothing";
    EXPECT_NEAR(part(*xray, "brokenBone")->alpha(), 1, 1e-9);
    // The counts are noted just before the tap, because the sounds of earlier cases may be in them
    // already.
    const int stars = startsOf(SoundBootstrap::SOUND_STARS);
    const int fixes = startsOf(SoundBootstrap::SOUND_FIX_BONE);
    tapBone(*xray);
    const double tapped = host->time() - kFrame;
    tapBone(*xray);
    runUntil(tapped, 1.0);
    ASSERT_EQ(times->completes.size(), 1u) << c.r;
    EXPECT_EQ(startsOf(SoundBootstrap::SOUND_STARS), stars + 1) << "the bone takes one tap";
    EXPECT_EQ(startsOf(SoundBootstrap::SOUND_FIX_BONE), fixes + 1);
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

// Finds the parts out of list order, to show that the completion depends on how many parts are
// fixed and not on which one comes last.
TEST_F(XrayToolTest, EachPartIsFixedByItsTapAndReportsAnActionUntilTheLastCompletes) {
  const auto xray = pickXray(chipmunk());
  // A second set made from the same keys, so the shown picture is compared by art key and not by
  // pointer.
  const Views views = chipmunk();
  EXPECT_DOUBLE_EQ(xray->scaleX(), 0.6);
  const auto carried = xray->getView();
  EXPECT_FALSE(part(*xray, "brokenBone")->visible());
  EXPECT_DOUBLE_EQ(part(*xray, "helper")->alpha(), 0);
  std::vector<std::string> reports;
  for (int found : {2, 0, 1}) {
    xray->activate();
    EXPECT_EQ(xray->getView(), carried) << "carried, it always shows the first picture";
    flickersAt(0.5);
    const auto times = scan(*xray, found);
    EXPECT_EQ(xray->getView()->artKey(), views[static_cast<std::size_t>(found)]->artKey());
    const int scans = startsOf(SoundBootstrap::SOUND_XRAY);
    // At r = 0.5 the scan ends at 2.3 s and the bone takes taps from 2.8 s, so this is just after
    // that moment.
    at(2.85);
    EXPECT_EQ(startsOf(SoundBootstrap::SOUND_XRAY), scans + 5) << "a buzz on each flicker";
    tapBone(*xray);
    const double tapped = host->time() - kFrame;
    const auto& burst = xray->getStarBurst();
    EXPECT_EQ(burst->renderer()->parent(), xray->getView().get());
    auto* stars = dynamic_cast<BlastCartoonStarsEffect*>(burst->emitter().get());
    EXPECT_DOUBLE_EQ(stars->lifeTime->low(), 0.3);
    EXPECT_DOUBLE_EQ(stars->lifeTime->high(), 0.6);
    // The stars start on the bone, wherever its picture puts the origin.
    const auto bone = part(*xray, "brokenBone");
    // The emitter's position is in the view's space. Inverting the bone-to-view transform brings
    // it into the bone's own space, where its shape is tested.
    EXPECT_TRUE(bone->hitsShape(bone->transformTo(xray->getView().get())
                                    .inverted()
                                    .apply(rt::Point{stars->x(), stars->y()})))
        << found;
    runUntil(tapped, 0.6);
    EXPECT_NEAR(part(*xray, "fixedBone")->alpha(), 1, 1e-9);
    EXPECT_TRUE(part(*xray, "screen")->visible());
    // One frame before and one frame after 0.8 s enclose the moment of the report.
    runUntil(tapped, 0.8 - kFrame);
    EXPECT_TRUE(times->actions.empty() && times->completes.empty());
    runUntil(tapped, 0.8 + kFrame);
    reports.push_back(times->completes.empty() ? "action" : "complete");
    EXPECT_EQ(times->actions.size() + times->completes.size(), 1u);
    runUntil(tapped, 1.4);
    EXPECT_NEAR(xray->scaleX(), 0.6, 1e-9);
    EXPECT_TRUE(xray->isActive) << "it waits on the part until taken again";
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"action", "action", "complete"}));
  EXPECT_EQ(xray->getIterator(), 3);
}

TEST_F(XrayToolTest, OnlyTheFirstListOfAVisitIsKept) {
  const Views first = xrays({"tools.xray_tool_view"});
  const auto xray = pickXray(first);
  // The second list is ignored, so index 2 lies outside the single picture kept and the current
  // picture stays.
  xray->setViews(chipmunk());
  xray->setCurrentView(2);
  EXPECT_EQ(xray->getView(), first[0]) << "there is no third picture";
  xray->activate();
  EXPECT_EQ(xray->getView(), first[0]);
}

// Each pulse starts the ring at alpha 1 and fades it away by its end, which hides it: every
// pulse must show it again.
TEST_F(XrayToolTest, TheRingIsSeenOnEveryPulseUntilTheTap) {
  const auto xray = pickXray(xrays({"tools.horse_xray_tool_view"}));
  flickersAt(0);
  scan(*xray, 0);
  const auto ring = part(*xray, "helper");
  EXPECT_FALSE(ring->mouseEnabled());
  // At r = 0 the scan ends at 1.55 s, so the first pulse starts at 2.05 s and the next ones follow
  // 1.2 s apart. The check at 1.05 s into a pulse falls in the gap before the next.
  for (double pulse : {2.05, 3.25, 4.45}) {
    at(pulse + 0.25);
    EXPECT_TRUE(ring->visible()) << pulse;
    EXPECT_DOUBLE_EQ(ring->alpha(), 1) << pulse;
    EXPECT_GT(ring->scaleX(), 0.05) << pulse;
    at(pulse + 1.05);
    EXPECT_FALSE(ring->visible()) << pulse;
  }
  tapBone(*xray);
  at(8);
  EXPECT_FALSE(ring->visible()) << "no pulse after the tap";
}

}  // namespace
