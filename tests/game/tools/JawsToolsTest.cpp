/*
 * Checks the two tools with jaws: the pliers, which hold a catch and throw it into a tray, and the
 * cage cutter, which just changes its frame. For the pliers the order is setThistle, closePliers,
 * a move over the tray, then openPliers and throwThistle. The thrown piece becomes a child of the
 * tray and falls there over the following frames. The tip of the jaws, not the tool object, stands
 * under the finger, so the tests measure the tip on the tools layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ToolsStageTest.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "runtime/device/Random.h"
#include "tools/CagePlierTool.h"
#include "tools/PlierTool.h"

namespace {

class JawsToolsTest : public ToolsStageTest {
 protected:
  // The pliers taken up, their tray risen.
  std::shared_ptr<PlierTool> pickPliers() {
    auto pliers = pick<PlierTool>(ToolsEnum::PLIER_TOOL, {400, 300});
    // The wait matters to tipOverTray, which reads the tray's bounds once: a tray still rising
    // would move on from the place the finger was sent to.
    frames(30);
    return pliers;
  }
  // Moves the finger so that the jaws' tip lies over the middle of the tray.
  void tipOverTray(const PlierTool& pliers) {
    const auto trayHotspot = pliers.getTray()->getChildByName("hotspot");
    const rt::Rect r = trayHotspot->getBounds(layer(Displayer::TOOLS_LAYER).get());
    // The jaws' tip is under the finger.
    pointTo({r.x + r.width / 2, r.y + r.height / 2});
  }
  // The finger where the jaws' tip is on the tools layer.
  static rt::Point tipOnLayer(const ArtTool& tool) {
    const rt::Point p = tool.getHotspot()->localToGlobal({0, 0});
    return {p.x / kScale, p.y / kScale};
  }
  double lastVolumeOf(const std::string& key) const {
    // Stays -1 when the sound was never started. The loop does not stop at a match, so the latest
    // start of the key wins.
    double v = -1;
    for (const auto& e : sound->events())
      if (e.action == rt::RecordingBackend::Action::Start && e.key == key) v = e.volume;
    return v;
  }
};

TEST_F(JawsToolsTest, EachCatchIsHeldWithInputOffThenDropsIntoTheTrayAndFalls) {
  struct Case {
    const char* kind;
    const char* artKey;
    // The rotation at the moment of the throw, from which the piece turns to 0 while it falls. The
    // spike and the ball start at -105, the piranhas already at 0.
    double landing;
    double volume;
  };
  const Case cases[] = {
      {"spike", "tools.tray_thistle_view", -105, 0.1},
      {"ball", "tools.tray_thistle_ball_view", -105, 0.1},
      {"red", "tools.tray_piranha_red_view", 0, 1},
      {"blue", "tools.tray_piranha_blue_view", 0, 1},
      {"orange", "tools.tray_piranha_orange_view", 0, 1},
  };
  const auto pliers = pickPliers();
  const auto reports = std::make_shared<Reports>();
  reports->listenTo(*pliers);
  const auto tray = pliers->getTray();
  EXPECT_NEAR(tray->y(), 768 - tray->height(), 1e-9) << "the tray stands on the bottom edge";
  // The same pliers and tray serve all five catches, so tray children and drop sounds add up over
  // the loop and are compared with running counts.
  int caught = 0;
  for (const auto& c : cases) {
    // Back to a place away from the tray, so that checkPlierInTray is seen to change from false to
    // true for each catch.
    pointTo({400, 300});
    EXPECT_FALSE(pliers->checkPlierInTray()) << c.kind;
    pliers->setThistle(c.kind);
    pliers->closePliers();
    EXPECT_FALSE(pliers->opened);
    EXPECT_EQ(pliers->getView()->currentLabel(), c.kind);
    releaseAt({420, 310});
    EXPECT_EQ(reports->releases, 0) << c.kind << ": the finger lifted while holding is not heard";
    tipOverTray(*pliers);
    ASSERT_TRUE(pliers->checkPlierInTray()) << c.kind << ": the jaws still follow";

    const int before = tray->numChildren();
    const rt::Point tip = tipOnLayer(*pliers);
    // Fixes the random draw at 0.5 for this throw, so the depth of the fall is known: 25 + 40 *
    // 0.5 = 45 below the start.
    rt::setRandomSequence(rt::RandomStream::Gameplay, {0.5});
    const double thrown = host->time();
    pliers->openPliers();
    // The kind set before closing must outlast openPliers, because it decides here which piece is
    // dropped.
    pliers->throwThistle();
    ++caught;
    ASSERT_EQ(tray->numChildren(), before + 1) << c.kind;
    const auto piece = tray->getChildAt(tray->numChildren() - 1);
    EXPECT_EQ(piece->artKey(), c.artKey);
    EXPECT_DOUBLE_EQ(piece->rotation(), c.landing) << c.kind;
    // The piece is a child of the tray, so its position is the tip's place on the layer less the
    // tray's own.
    EXPECT_NEAR(piece->x(), tip.x - tray->x(), 1e-9) << c.kind << ": it starts at the tip";
    const double startY = piece->y();
    EXPECT_NEAR(startY, tip.y - tray->y(), 1e-9);
    // The drop sound is due at 0.25 s. Looking one frame before and one frame after catches a
    // sound that comes too early or too late.
    runUntil(thrown, 0.25 - 1.0 / 60);
    EXPECT_EQ(startsOf(SoundBootstrap::SOUND_TRAY_DROP), caught - 1) << c.kind;
    runUntil(thrown, 0.25 + 1.0 / 60);
    EXPECT_EQ(startsOf(SoundBootstrap::SOUND_TRAY_DROP), caught) << c.kind;
    EXPECT_DOUBLE_EQ(lastVolumeOf(SoundBootstrap::SOUND_TRAY_DROP), c.volume) << c.kind;
    runUntil(thrown, 0.7);
    EXPECT_NEAR(piece->y(), startY + 25 + 40 * 0.5, 1e-9) << c.kind;
    EXPECT_NEAR(piece->rotation(), 0, 1e-9) << c.kind;
    EXPECT_TRUE(pliers->opened);
  }
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_PLIER_PULL), 5);
  releaseAt({400, 300});
  EXPECT_EQ(reports->releases, 1) << "open again, the release is heard";
  EXPECT_EQ(reports->completes + reports->actions, 0);
}

TEST_F(JawsToolsTest, CatchesStayInTheTrayForTheVisitAndANewVisitStartsEmpty) {
  auto pliers = pickPliers();
  const auto tray = pliers->getTray();
  // The tray has children of its own, its hotspot among them, so catches are counted from this
  // number and not from 0.
  const int empty = tray->numChildren();
  pliers->setThistle("spike");
  pliers->closePliers();
  pliers->openPliers();
  pliers->throwThistle();
  pliers->deactivate();
  EXPECT_FALSE(pliers->getView()->visible());
  frames(30);
  EXPECT_NEAR(tray->y(), 768, 1e-9) << "the tray slides down in 0.5 s";
  layer(Displayer::TOOLS_LAYER)->removeChildren();

  // The second pick must bring back the same tray object with its catch still in it, while the
  // pliers themselves are visible and open again.
  pliers = pickPliers();
  EXPECT_EQ(pliers->getTray(), tray);
  EXPECT_EQ(tray->numChildren(), empty + 1);
  EXPECT_TRUE(pliers->getView()->visible());
  EXPECT_EQ(pliers->getView()->currentLabel(), "open");
  layer(Displayer::TOOLS_LAYER)->removeChildren();

  // The reset begins the new visit. Pliers and tray are both fetched again afterwards, so the
  // check does not depend on the objects of the earlier visit.
  tools->reset();
  pliers = pickPliers();
  EXPECT_EQ(pliers->getTray()->numChildren(), empty);
}

TEST_F(JawsToolsTest, ThrowingWithNoKnownCatchHeldDropsNothing) {
  const auto pliers = pickPliers();
  const int before = pliers->getTray()->numChildren();
  // An empty kind and one that names no catch must be treated alike: no piece and no sound. The 30
  // frames below go past the 0.25 s at which a drop would be heard.
  for (const char* kind : {"", "pebble"}) {
    pliers->setThistle(kind);
    pliers->throwThistle();
  }
  frames(30);
  EXPECT_EQ(pliers->getTray()->numChildren(), before);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_TRAY_DROP), 0);
}

// The care stage tests the jaws' tip against the pet; it must be the tip's place on the tools
// layer even when the tool object does not stand on the layer's origin.
TEST_F(JawsToolsTest, TheJawsAreUnderTheFingerAndTheirTipPointOnTheLayerWhereverTheToolStands) {
  for (const char* key : {ToolsEnum::PLIER_TOOL, ToolsEnum::CAGE_TOOL}) {
    const auto tool = std::dynamic_pointer_cast<JawsTool>(tools->getTool(key));
    // Places the tool object itself at (100, 50), and activation must leave it there. With the
    // half scale on top, a tip reported in the tool's own coordinates would miss (300, 200).
    tool->setCoords({100, 50});
    tool->setScale(0.5);
    pointTo({300, 200});
    layer(Displayer::TOOLS_LAYER)->addChild(tool);
    tool->activate();
    const rt::Point jaws = tipOnLayer(*tool);
    EXPECT_NEAR(jaws.x, 300, 1e-9) << key << ": the tip under the finger";
    EXPECT_NEAR(jaws.y, 200, 1e-9) << key;
    EXPECT_EQ(tool->getPoint(), (rt::Point{100, 50})) << key << ": the tool object stays put";
    EXPECT_NEAR(tool->getHotspotPoint().x, tipOnLayer(*tool).x, 1e-9) << key;
    EXPECT_NEAR(tool->getHotspotPoint().y, tipOnLayer(*tool).y, 1e-9) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

TEST_F(JawsToolsTest, TheCageCutterOnlyChangesItsFrame) {
  const auto cutter = pick<CagePlierTool>(ToolsEnum::CAGE_TOOL, {400, 300});
  const auto reports = std::make_shared<Reports>();
  reports->listenTo(*cutter);
  EXPECT_TRUE(cutter->opened);
  EXPECT_EQ(cutter->getHotspot()->alpha(), 0) << "the hotspot draws nothing";
  cutter->closePliers();
  EXPECT_FALSE(cutter->opened);
  EXPECT_EQ(cutter->getView()->currentLabel(), "closed");
  // Closed pliers holding a catch do not report a release. The cutter must, so closing it may not
  // turn its input off.
  releaseAt({400, 300});
  EXPECT_EQ(reports->releases, 1) << "closed, it still hears the release";
  cutter->openPliers();
  EXPECT_EQ(cutter->getView()->currentLabel(), "open");
  frames(60);
  // The sixty frames give a delayed sound time to start. The list must be empty from the pick
  // onwards, whereas the pliers sound when they catch.
  EXPECT_TRUE(sound->events().empty());
  cutter->deactivate();
  EXPECT_FALSE(cutter->getView()->visible());
}

}  // namespace
