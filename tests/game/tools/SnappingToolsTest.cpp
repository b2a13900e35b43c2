/*
 * Runs the cooler, syringe and thermometer through their timed work on a frame-stepped stage and
 * checks pose, flags and report times on the way. The timed tests take a tool with pick, start it
 * with snap, which calls animate and then setCoords, and move on with at. The times given to at
 * count from the moment snap read the host clock, so they have to rise within a run: a time
 * already passed runs no frames. Loops over several tools put one down and empty the tools layer
 * before taking the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SnappingToolsTest.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "tools/CoolerTool.h"
#include "tools/SeringeTool.h"
#include "tools/ThermometerTool.h"

namespace {

TEST_F(SnappingToolsTest, TheCoolerGlidesPressesFadesAndComesBackAsItReports) {
  const auto cooler = pick<CoolerTool>(ToolsEnum::COOLER_TOOL);
  const auto times = snap(*cooler, {500, 350});
  EXPECT_TRUE(cooler->isAnimating && cooler->isActive && !cooler->isIdle);
  at(0.3);
  EXPECT_NEAR(cooler->x(), 500, 1e-6);
  EXPECT_NEAR(cooler->y(), 350, 1e-6);
  at(1.3);
  EXPECT_NEAR(cooler->scaleX(), 0.5, 1e-6);
  at(1.8);
  // Halfway between the full press at 1.3 and the hidden state at 2.3. An even one-second fade
  // moves alpha by about 0.017 a frame, so 0.02 leaves room for one frame.
  EXPECT_NEAR(cooler->alpha(), 0.5, 0.02);
  at(2.3);
  EXPECT_FALSE(cooler->visible());
  // The scale goes from 0.5 back to 1 while the cooler is hidden, so the change of size is not
  // seen.
  EXPECT_NEAR(cooler->scaleX(), 1, 1e-6);
  at(2.8);
  ASSERT_EQ(times->completes.size(), 1u);
  EXPECT_NEAR(times->completes[0], 2.8, kFrame);
  EXPECT_TRUE(cooler->visible());
  EXPECT_DOUBLE_EQ(cooler->alpha(), 1);
  // isAnimating stays up after the complete report, so it does not tell whether the timeline still
  // runs. It drops at the deactivate call below.
  EXPECT_TRUE(cooler->isIdle && cooler->isAnimating && !cooler->isActive);
  EXPECT_TRUE(times->actions.empty());
  cooler->deactivate();
  EXPECT_FALSE(cooler->isIdle || cooler->isAnimating || cooler->isActive);
}

TEST_F(SnappingToolsTest, TheSyringePushesInFourStepsThenWaitsAndIsTakenAgainInItsPose) {
  const auto syringe = pick<SeringeTool>(ToolsEnum::SERINGE_TOOL, {300, 200});
  const auto step = [&](int i) {
    return syringe->getView()->getChildByName("step_" + std::to_string(i));
  };
  // Gives the index of the one visible step, -1 for none and 9 for more than one. With steps 1 and
  // 2 visible, shown goes -1, 1, 9, and 9 matches no expected value.
  const auto shownStep = [&] {
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (step(i)->visible()) shown = shown == -1 ? i : 9;
    return shown;
  };
  EXPECT_EQ(shownStep(), 0);
  const auto times = snap(*syringe, {420, 380});
  EXPECT_EQ(syringe->getPoint(), (rt::Point{420, 380}));
  std::vector<int> steps;
  // The steps change every 0.1 s. Sampling in the middle of each tenth keeps a frame of rounding
  // from landing on the neighbouring step.
  for (double t : {0.05, 0.15, 0.25, 0.35}) {
    at(t);
    steps.push_back(shownStep());
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(times->completes.empty());
  at(0.4);
  ASSERT_EQ(times->completes.size(), 1u);
  EXPECT_NEAR(times->completes[0], 0.4, kFrame);
  // The end of the push puts the first step back, so the waiting syringe looks as it did when it
  // was picked.
  EXPECT_EQ(shownStep(), 0);
  EXPECT_TRUE(syringe->isIdle && !syringe->isActive);
  EXPECT_EQ(syringe->getPoint(), (rt::Point{420, 380})) << "it waits where it was snapped";

  // Pressed again: turned, scaled and its nozzle under the finger again.
  for (int pick = 0; pick < 2; ++pick) {
    // The pointer moves before activate, because activate places the nozzle at the pointer's
    // current position. The first pass presses the syringe straight out of its idle wait and the
    // second after a deactivate; both must give the same pose.
    pointTo({600, 300});
    syringe->activate();
    EXPECT_DOUBLE_EQ(syringe->rotation(), 135);
    EXPECT_DOUBLE_EQ(syringe->scaleX(), 0.8);
    EXPECT_NEAR(syringe->getPoint().x, 600, 1e-9);
    EXPECT_NEAR(syringe->getPoint().y, 300, 1e-9);
    EXPECT_FALSE(syringe->isIdle || syringe->isAnimating || syringe->isActive);
    syringe->deactivate();
    EXPECT_DOUBLE_EQ(syringe->rotation(), 0);
  }
}

TEST_F(SnappingToolsTest, TheThermometerReadsInTheMouthThenShowsTheReadingAndFades) {
  const auto thermometer = pick<ThermometerTool>(ToolsEnum::THERMO_TOOL, {300, 200});
  const auto part = [&](const char* name) { return thermometer->getView()->getChildByName(name); };
  // localToGlobal answers in stage pixels, while the pointer and the mouth are given in design
  // units. Dividing by 1.5 makes them comparable: a global x of 450 is a design x of 300.
  const auto tipOnStage = [&] {
    const rt::Point p = part("hotspot")->localToGlobal({0, 0});
    return rt::Point{p.x / kScale, p.y / kScale};
  };
  EXPECT_NEAR(tipOnStage().x, 300, 1e-9) << "the bulb under the finger";
  EXPECT_NEAR(tipOnStage().y, 200, 1e-9);
  EXPECT_FALSE(part("hotspot")->visible());
  EXPECT_DOUBLE_EQ(part("barMask")->scaleX(), 0.02);

  // The second pass reuses the same object, so anything the first reading left behind would show
  // here. The pick above has already activated the tool for the first pass.
  for (int reading = 0; reading < 2; ++reading) {
    if (reading == 1) thermometer->activate();
    const rt::Point mouth{480, 330};
    const auto times = snap(*thermometer, mouth);
    EXPECT_FALSE(part("active")->visible());
    EXPECT_TRUE(part("passive")->visible());
    // At 0.0 no frame has run yet, so the tip has to be in the mouth as soon as setCoords returns.
    // It stays there until shortly before the action report at 1.1.
    for (double t : {0.0, 0.5, 0.98}) {
      at(t);
      EXPECT_NEAR(tipOnStage().x, mouth.x, 1e-6) << reading << " at " << t;
      EXPECT_NEAR(tipOnStage().y, mouth.y, 1e-6) << reading << " at " << t;
    }
    // The start events add up over both passes, so one new start per reading gives 1 and then 2.
    EXPECT_EQ(startsOf(SoundBootstrap::SOUND_THERMO), reading + 1);
    at(1.1);
    ASSERT_EQ(times->actions.size(), 1u) << reading;
    EXPECT_NEAR(times->actions[0], 1.1, kFrame);
    EXPECT_FALSE(part("barMask")->visible()) << reading;
    EXPECT_TRUE(part("active")->visible());
    EXPECT_FALSE(part("passive")->visible());
    at(1.6);
    EXPECT_FALSE(part("barMask")->visible()) << reading << ": the second reading has no bar";
    at(2.0);
    EXPECT_NEAR(thermometer->rotation(), 40, 1e-6);
    EXPECT_NEAR(thermometer->scaleX(), 1.5, 1e-6);
    // The end position is counted from the mouth: for (480, 330) the thermometer comes to rest at
    // (350, 420).
    EXPECT_NEAR(thermometer->x(), mouth.x - 130, 1e-6);
    EXPECT_NEAR(thermometer->y(), mouth.y + 90, 1e-6);
    at(5.0);
    const auto ball =
        thermometer->getView()->getChild<rt::Container>("active")->getChildByName("ball");
    EXPECT_NEAR(ball->scaleX(), 1, 1e-6) << "six half-pulses end where they began";
    at(6.0);
    ASSERT_EQ(times->completes.size(), 1u) << reading;
    EXPECT_NEAR(times->completes[0], 6.0, kFrame);
    EXPECT_FALSE(thermometer->isActive);
    EXPECT_TRUE(thermometer->isAnimating);
    EXPECT_FALSE(thermometer->visible());

    thermometer->deactivate();
    EXPECT_EQ(thermometer->getView()->x(), 0) << "the picture is back at the origin";
    EXPECT_EQ(thermometer->getView()->y(), 0);
    EXPECT_DOUBLE_EQ(part("barMask")->scaleX(), 0.02);
    EXPECT_DOUBLE_EQ(thermometer->rotation(), 0);
    EXPECT_FALSE(thermometer->isAnimating);
  }
}

// The second animate comes at half the run, and the wait lasts twice the run, long enough to catch
// a restart. For the cooler, a timeline started over at 1.4 would report at 4.2, well before the
// check at 5.6.
TEST_F(SnappingToolsTest, ASecondAnimateChangesNothingAndGivesNoSecondReport) {
  struct Case {
    const char* key;
    double end;
  };
  const Case cases[] = {
      {ToolsEnum::COOLER_TOOL, 2.8}, {ToolsEnum::SERINGE_TOOL, 0.4}, {ToolsEnum::THERMO_TOOL, 6}};
  for (const auto& c : cases) {
    const auto tool = pick<SnappingTool>(c.key);
    const auto times = snap(*tool, {400, 300});
    at(c.end / 2);
    tool->animate();
    at(c.end * 2);
    EXPECT_EQ(times->completes.size(), 1u) << c.key;
    // The size check above does not stop the test, so at(0) is used: on an empty list it throws
    // instead of reading past the end.
    EXPECT_NEAR(times->completes.at(0), c.end, kFrame) << c.key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

// The thermometer is placed off the pointer, by its bulb; following keeps that offset rather
// than jumping its origin under the finger.
TEST_F(SnappingToolsTest, TheOffsetSetAtThePickIsKeptWhileFollowing) {
  for (const char* key :
       {ToolsEnum::COOLER_TOOL, ToolsEnum::SERINGE_TOOL, ToolsEnum::THERMO_TOOL}) {
    const auto tool = pick(key, {300, 200});
    const rt::Point offset{tool->x() - 300, tool->y() - 200};
    // Both sides are character pointers, so one is made a string to compare the text and not the
    // addresses.
    if (key == std::string(ToolsEnum::THERMO_TOOL)) {
      // Without a real offset, a tool that jumped under the finger would pass the checks below as
      // well.
      EXPECT_GT(std::hypot(offset.x, offset.y), 5) << key;
    }
    pointTo({450, 260});
    EXPECT_NEAR(tool->x(), 450 + offset.x, 1e-9) << key;
    EXPECT_NEAR(tool->y(), 260 + offset.y, 1e-9) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

TEST_F(SnappingToolsTest, OnceSnappedAToolStopsFollowingAndHearsNoRelease) {
  for (const char* key :
       {ToolsEnum::COOLER_TOOL, ToolsEnum::SERINGE_TOOL, ToolsEnum::THERMO_TOOL}) {
    const auto tool = pick<SnappingTool>(key, {300, 200});
    const auto reports = std::make_shared<Reports>();
    reports->listenTo(*tool);
    snap(*tool, {400, 300});
    // By 0.35 the cooler has ended its glide at 0.3, and the syringe has not yet reported at 0.4.
    // The pointer move below adds one frame, which still falls inside that gap.
    at(0.35);
    const rt::Point still{tool->x(), tool->y()};
    pointTo({600, 500});
    EXPECT_EQ((rt::Point{tool->x(), tool->y()}), still) << key;
    // The reports object added a release listener before the snap and is still alive, so a count
    // of zero means that the snap removed it.
    EXPECT_EQ(tool->getMouseUp().numListeners(), 0u) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

}  // namespace
