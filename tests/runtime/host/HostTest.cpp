/*
 * Drives a StageHost on its virtual clock and checks what one frame does and in what order. Each
 * test hangs listeners on the stage or frame steps on the host, lets the host run frames, and
 * compares a log of strings or numbers with the expected one. Input such as press, tap and drag
 * runs frames by itself, so those tests need no separate call to advance time. The listeners
 * capture locals by reference, so the log has to outlive the last frame that is run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/device/Clock.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/host/StageHost.h"

namespace {

using rt::Point;
using rt::StageHost;
using Log = std::vector<std::string>;

// The casts cut towards zero, so the drag paths below are chosen to step through whole
// coordinates.
std::string pointText(const rt::PointerEvent& e) {
  return std::to_string(static_cast<int>(e.stage.x)) + "," +
         std::to_string(static_cast<int>(e.stage.y));
}

TEST(StageHost, AFrameRunsInputThenStepsThenClipsThenEnterFrameThenDraw) {
  StageHost host(1024, 768, 132);
  auto stage = host.stage();
  Log log;
  auto clip = rt::make<rt::Clip>();
  clip->setTotalFrames(3);
  stage->addChild(clip);
  clip->play();
  stage->resized().add(stage, [&] { log.push_back("resize"); });
  stage->stageMouseDown().add(stage, [&](rt::PointerEvent&) { log.push_back("press"); });
  host.addFrameStep([&](double dt) {
    // The comparison is exact: the step has to receive the very double 1.0 / 60.0 for the log to
    // read "step one 1".
    log.push_back("step one " + std::to_string(dt == 1.0 / 60.0));
    // Queued in the middle of a frame whose input was already handled, so the move shows up in the
    // second log and not in the first.
    host.loop().queueMove({1, 1});
  });
  host.addFrameStep(
      [&](double) { log.push_back("step two, clip at " + std::to_string(clip->currentFrame())); });
  stage->stageMouseMove().add(stage, [&](rt::PointerEvent&) { log.push_back("move"); });
  stage->enterFrame().add(
      stage, [&] { log.push_back("enterFrame, clip at " + std::to_string(clip->currentFrame())); });
  // These two are added in the reverse of the order they run in: the phase decides when a step
  // runs, and the order of adding counts only within a phase, as steps one and two show.
  host.addFrameStep([&](double) { log.push_back("after logic"); }, rt::FramePhase::AfterLogic);
  host.addFrameStep([&](double) { log.push_back("start"); }, rt::FramePhase::Start);
  host.setDrawStep([&](const rt::Stage&) { log.push_back("draw"); });
  EXPECT_TRUE(log.empty()) << "nothing happens before the first frame";

  host.press({5, 5});
  // The single press ran this whole frame. The clip stands at 1 during the steps and at 2 in
  // enterFrame, so clips advance between the two.
  EXPECT_EQ(log, (Log{"start", "resize", "press", "step one 1", "step two, clip at 1",
                      "enterFrame, clip at 2", "after logic", "draw"}));
  log.clear();
  host.runFrames(1);
  EXPECT_EQ(log, (Log{"start", "move", "step one 1", "step two, clip at 2", "enterFrame, clip at 3",
                      "after logic", "draw"}))
      << "what a frame queues waits for the next one";
}

TEST(StageHost, TheFirstFrameBringsTheResizeNoticeForTheStageSize) {
  StageHost host(1366, 768, 264);
  std::vector<std::string> sizes;
  auto stage = host.stage();
  stage->resized().add(stage, [&] {
    sizes.push_back(std::to_string(stage->stageWidth()) + "x" +
                    std::to_string(stage->stageHeight()));
  });
  EXPECT_EQ(stage->dpi(), 264);
  host.runFrames(3);
  // Three frames bring one notice, because the size changed for the stage only on the first of
  // them.
  EXPECT_EQ(sizes, (std::vector<std::string>{"1366x768"}));
  host.loop().queueResize(800, 600);
  host.runFrames(1);
  EXPECT_EQ(sizes, (std::vector<std::string>{"1366x768", "800x600"}));
}

TEST(StageHost, TheVirtualClockRunsWholeFramesOfOneSixtieth) {
  struct Case {
    double wait;
    long frames;
  };
  // A wait is rounded up to whole frames: 0.001 s still costs one, 0.5 s is 0.5 * 60 = 30, and
  // zero or negative waits run none.
  const Case cases[] = {{0, 0}, {-1, 0}, {0.001, 1}, {1.0 / 60, 1}, {0.5, 30}, {2.5, 150}};
  for (const auto& c : cases) {
    StageHost host(800, 600, 96);
    double total = 0;
    host.addFrameStep([&](double dt) { total += dt; });
    host.wait(c.wait);
    EXPECT_EQ(host.frameCount(), c.frames) << c.wait;
    EXPECT_DOUBLE_EQ(host.time(), static_cast<double>(c.frames) / 60) << c.wait;
    // The sum of up to 150 steps gathers rounding errors, so it gets a tolerance, while the host's
    // own time is compared more tightly.
    EXPECT_NEAR(total, static_cast<double>(c.frames) / 60, 1e-12) << c.wait;
  }
}

TEST(StageHost, ActivationReportsOnlyChanges) {
  StageHost host(800, 600, 96);
  auto stage = host.stage();
  Log log;
  stage->activated().add(stage, [&] { log.push_back("activated"); });
  stage->deactivated().add(stage, [&] { log.push_back("deactivated"); });
  host.activate();
  host.deactivate();
  host.deactivate();
  host.activate();
  host.activate();
  // The host starts out active, so the first activate is no change; the second deactivate and the
  // last activate are silent for the same reason.
  EXPECT_EQ(log, (Log{"deactivated", "activated"}));
  EXPECT_TRUE(host.loop().active());
}

TEST(StageHost, ATapPressesAndReleasesOnTwoFrames) {
  StageHost host(800, 600, 96);
  auto button = rt::make<rt::Shape>();
  button->addPath().rect(0, 0, 50, 50).fill = rt::Paint::solid(0x9ed36a);
  host.stage()->addChild(button);
  Log log;
  button->pointer().mouseDown.add(button, [&](rt::PointerEvent&) {
    log.push_back("down " + std::to_string(host.frameCount()));
  });
  button->pointer().click.add(button, [&](rt::PointerEvent&) {
    log.push_back("click " + std::to_string(host.frameCount()));
  });
  host.tap({20, 30});
  // The count already includes the running frame when input is handled, so the press of the first
  // frame reads 1.
  EXPECT_EQ(log, (Log{"down 1", "click 2"}));
  EXPECT_EQ(host.stage()->pointer(), (Point{20, 30}));
}

TEST(StageHost, ADragMovesAlongItsPathOneStepAFrame) {
  struct Case {
    std::vector<Point> path;
    long frames;
    Log heard;
  };
  // Steps are equal in length along the whole path, corners included: the second path is 60 long,
  // so 3 frames give 20 each, and the second step goes 10 to the corner and 10 down, to (30, 10).
  // Zero frames still make one move, straight to the end.
  const Case cases[] = {
      {{{0, 0}, {100, 0}},
       4,
       {"down 0,0", "move 25,0", "move 50,0", "move 75,0", "move 100,0", "up 100,0"}},
      {{{0, 0}, {30, 0}, {30, 30}},
       3,
       {"down 0,0", "move 20,0", "move 30,10", "move 30,30", "up 30,30"}},
      {{{10, 10}, {20, 20}}, 0, {"down 10,10", "move 20,20", "up 20,20"}},
  };
  for (const auto& c : cases) {
    StageHost host(800, 600, 96);
    auto stage = host.stage();
    Log heard;
    stage->stageMouseDown().add(
        stage, [&](rt::PointerEvent& e) { heard.push_back("down " + pointText(e)); });
    stage->stageMouseMove().add(
        stage, [&](rt::PointerEvent& e) { heard.push_back("move " + pointText(e)); });
    stage->stageMouseUp().add(stage,
                              [&](rt::PointerEvent& e) { heard.push_back("up " + pointText(e)); });
    host.drag(c.path, c.frames);
    EXPECT_EQ(heard, c.heard);
    // One frame for the press and one for the release come on top of the moves.
    EXPECT_EQ(host.frameCount(), std::max(c.frames, 1L) + 2);
  }
}

}  // namespace

TEST(StageHost, TheRuntimeClockReadsTheVirtualTimeIncludingALongFrame) {
  std::vector<std::int64_t> seen;
  {
    // The inner block ends the host's life before the real clock is read below.
    StageHost host(1024, 768, 132);
    auto stage = host.stage();
    stage->enterFrame().add(stage, [&] { seen.push_back(rt::runtimeMilliseconds()); });
    host.runFrames(3);
    host.runLongFrame(2.0);
    host.runFrames(1);
  }
  // Rounded milliseconds: 16.67, 33.33 and 50, then 2000 more in one long frame that fires
  // enterFrame once, then another 16.67.
  EXPECT_EQ(seen, (std::vector<std::int64_t>{17, 33, 50, 2050, 2067}));
  const auto real = rt::runtimeMilliseconds();
  EXPECT_GE(rt::runtimeMilliseconds(), real) << "after the host, the clock is the real one again";
}
