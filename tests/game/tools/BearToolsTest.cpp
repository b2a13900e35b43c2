/*
 * Runs the hammer and the breathing mask frame by frame and checks their motion, sounds, particles
 * and reports against fixed times. The hammer is swung by calling it, while the mask is started by
 * pressing the button drawn on it. The last fixture repeats the hammer's crumb check on a square
 * stage, where the layers have another scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SnappingToolsTest.h"
#include "components/tutorial/Tutorial.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "data/ToolsManager.h"
#include "tools/AerosolTool.h"
#include "tools/HammerTool.h"

namespace {

class BearToolsTest : public SnappingToolsTest {
 protected:
  // A press and release on the mask's button, through the pointer like a finger.
  void pressButton(AerosolTool& mask) {
    // The point is given in the button's own coordinates and converted, so the press lands on it
    // wherever the mask has been moved.
    const auto button = mask.getView()->getChildByName("onButton");
    const rt::Point p = button->localToGlobal({32, 17});
    host->press(p);
    host->release(p);
  }
};

TEST_F(BearToolsTest, TheHammerSwingsDownAndBackInHalfASecondAndIgnoresASwingMeanwhile) {
  const auto hammer = pick<HammerTool>(ToolsEnum::HAMMER_TOOL, {500, 300});
  EXPECT_DOUBLE_EQ(hammer->rotation(), 45);
  const rt::Point taken = hammer->getPoint();
  const auto reports = std::make_shared<Reports>();
  reports->listenTo(*hammer);
  // The swing is timed from here: 45 degrees at the start, 0 at 0.2 seconds and 45 again at 0.5.
  started = host->time();
  hammer->animate();
  EXPECT_TRUE(hammer->isAnimating);
  at(0.2);
  EXPECT_NEAR(hammer->rotation(), 0, 1e-9);
  pointTo({420, 300});
  // The pointer went from 500 to 420, so the tool's point must move by the same 80 and keep its
  // distance from the finger.
  EXPECT_NEAR(hammer->getPoint().x, taken.x - 80, 1e-9) << "it follows the finger while swinging";
  EXPECT_NEAR(hammer->getPoint().y, taken.y, 1e-9);
  at(0.3);
  // Asked for in mid-swing. If this restarted the half second, the hammer would still be moving
  // until 0.8 and the check at 0.5 would fail.
  hammer->animate();
  at(0.5 - kFrame);
  EXPECT_TRUE(hammer->isAnimating);
  at(0.5);
  EXPECT_FALSE(hammer->isAnimating);
  EXPECT_NEAR(hammer->rotation(), 45, 1e-9);
  at(1.0);
  EXPECT_NEAR(hammer->rotation(), 45, 1e-9) << "the swing asked for meanwhile never came";
  hammer->deactivate();
  EXPECT_DOUBLE_EQ(hammer->rotation(), 45) << "putting it down changes nothing";
  EXPECT_EQ(reports->completes + reports->actions, 0);
  EXPECT_FALSE(hammer->isActive);
}

TEST_F(BearToolsTest, IceCrumbsBurstUnderTheToolsFromTheHammersPictureAtTheHit) {
  const auto hammer = pick<HammerTool>(ToolsEnum::HAMMER_TOOL, {500, 300});
  hammer->animate();
  // Taken before the burst with no frame in between, so both see the hammer in the same pose.
  const rt::Point hit = hammer->getView()->localToGlobal({0, -17});
  hammer->showIceParticles();
  const auto& crumbs = hammer->getIceBurst();
  const auto bandages = layer(Displayer::BANDAGES_LAYER);
  EXPECT_EQ(crumbs->renderer()->parent(), bandages.get());
  const auto& layers = Displayer::getInstance()->children();
  // A layer not among the children yields the list's size, which is past every real index, so a
  // missing bandages layer fails the comparison.
  const auto indexOf = [&](const char* name) {
    for (std::size_t i = 0; i < layers.size(); ++i)
      if (layers[i].get() == layer(name).get()) return i;
    return layers.size();
  };
  EXPECT_LT(indexOf(Displayer::BANDAGES_LAYER), indexOf(Displayer::TOOLS_LAYER));
  // The emitter lives in layer units while the hit is in stage pixels, hence the division by the
  // scale.
  EXPECT_NEAR(crumbs->emitter()->x(), hit.x / kScale, 1e-9);
  EXPECT_NEAR(crumbs->emitter()->y(), hit.y / kScale, 1e-9);
  EXPECT_GT(crumbs->emitter()->particles().size(), 0u);
  frames(1);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_BREAK_ICE), 1);
  frames(120);
  EXPECT_FALSE(crumbs->emitter()->running()) << "stopped once the last crumb is gone";
}

TEST_F(BearToolsTest, TheMaskBreathesFourTimesOnItsButtonThenBurstsFadesAndReports) {
  const auto mask = pick<AerosolTool>(ToolsEnum::AEROSOL_TOOL, {300, 200});
  mask->setCoords({420, 360});
  EXPECT_DOUBLE_EQ(mask->alpha(), 1) << "the first pick shows it at once";
  EXPECT_TRUE(mask->visible());
  EXPECT_TRUE(mask->getTutorial()->isShowing);
  const auto reports = std::make_shared<Reports>();
  reports->listenTo(*mask);
  releaseAt({420, 360});
  EXPECT_EQ(reports->releases, 0) << "nothing hears a release while the mask is out";
  const auto times = watch(*mask);
  pressButton(*mask);
  // Puts the start two frames back. The checks below allow only one and a half frames, so they
  // depend on this shift.
  started = host->time() - 2 * kFrame;
  EXPECT_TRUE(mask->isAnimating);
  EXPECT_FALSE(mask->getTutorial()->isShowing);
  EXPECT_DOUBLE_EQ(mask->getView()->getChildByName("onButton")->alpha(), 0);
  at(1.0);
  // A second press during the treatment must add nothing: the actions, breath sounds and
  // completion counted below still belong to one run.
  pressButton(*mask);
  at(1.5);
  EXPECT_NEAR(mask->getView()->getChildByName("faceMask")->alpha(), 1, 1e-9);
  at(12.5);
  // Two actions for each of the four breaths, 1.2 seconds apart, with 1.1 to the next breath: 2.0
  // and 3.2, then 4.3 and 5.5. One breath thus takes 2.3 seconds.
  const std::vector<double> expected{2.0, 3.2, 4.3, 5.5, 6.6, 7.8, 8.9, 10.1};
  // Has to stop the test on a wrong count, since the loop indexes both lists.
  ASSERT_EQ(times->actions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(times->actions[i], expected[i], 1.5 * kFrame) << i;
  ASSERT_EQ(times->completes.size(), 1u);
  EXPECT_NEAR(times->completes[0], 11.5, 1.5 * kFrame);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_AIR_MASK), 4);
  EXPECT_FALSE(mask->isAnimating || mask->isActive);
  EXPECT_FALSE(mask->visible());
  EXPECT_EQ(mask->getStarBurst()->renderer()->parent(), mask->getView().get());

  pressButton(*mask);
  frames(60);
  EXPECT_EQ(times->actions.size(), expected.size()) << "the button is spent until the next pick";
}

TEST_F(BearToolsTest, AfterATreatmentTheNextPickFadesTheMaskInAndItsButtonWorksAgain) {
  const auto mask = pick<AerosolTool>(ToolsEnum::AEROSOL_TOOL, {300, 200});
  mask->setCoords({420, 360});
  pressButton(*mask);
  frames(12 * 60);
  ASSERT_FALSE(mask->visible());
  // Watched only after the first treatment is over, so the counts at the end, 8 actions and 1
  // completion, are those of the second.
  const auto times = watch(*mask);
  mask->activate();
  mask->setCoords({420, 360});
  // Halfway through the fade the mask must be partly clear; the wide limits leave the curve of the
  // fade open.
  at(0.5);
  EXPECT_GT(mask->alpha(), 0.2);
  EXPECT_LT(mask->alpha(), 0.95);
  at(1.0);
  EXPECT_NEAR(mask->alpha(), 1, 1e-9);
  pressButton(*mask);
  // The button is pressed at 1.0 and a treatment completes about 11.5 seconds after its press, so
  // around 12.5, just inside this wait.
  at(13);
  EXPECT_EQ(times->actions.size(), 8u);
  EXPECT_EQ(times->completes.size(), 1u);
}

// A screen narrower than 5:4, where the layers are scaled by the width rather than the height:
// the crumbs must still start at the hammer's head.
class NarrowScreenHammerTest : public ToolsStageTest {
 protected:
  // Names the base set-up directly so the stage can be started here at 1000 by 1000; the tools are
  // fetched once that stage exists.
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1000, 1000);
    tools = ToolsManager::getInstance();
  }
};

TEST_F(NarrowScreenHammerTest, IceCrumbsStartAtTheHammersHead) {
  const auto hammer = std::dynamic_pointer_cast<HammerTool>(tools->getTool(ToolsEnum::HAMMER_TOOL));
  // Placed in its layer by hand, since the head's stage position depends on the layer's scale.
  layer(Displayer::TOOLS_LAYER)->addChild(hammer);
  hammer->activate();
  const rt::Point head = hammer->getView()->localToGlobal({0, -17});
  hammer->showIceParticles();
  const auto& emitter = *hammer->getIceBurst()->emitter();
  // Converted through the layer itself rather than by a fixed scale, so the comparison holds for
  // any scale or offset the layer has.
  const rt::Point start =
      layer(Displayer::BANDAGES_LAYER)->localToGlobal({emitter.x(), emitter.y()});
  EXPECT_NEAR(start.x, head.x, 1e-9);
  EXPECT_NEAR(start.y, head.y, 1e-9);
}

}  // namespace
