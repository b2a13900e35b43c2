// The window on SDL's dummy video driver, which draws nowhere: what benchmarks of the window's
// own frame rely on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/window/WindowHost.h"

namespace {

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its driver when video starts, so this has to come before the window is opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window =
        rt::WindowHost::open({.width = 320, .height = 240, .dpi = 132, .paced = false}, &error);
    // A fatal failure here makes GoogleTest skip the test body, which uses window without checking
    // it.
    ASSERT_NE(window, nullptr) << error;
    stage = rt::make<rt::Stage>(window->stageWidth(), window->stageHeight(), 132);
    box = rt::make<rt::Shape>();
    box->addPath().rect(0, 0, 40, 40).fill = rt::Paint::solid(0x3d8fd6);
    stage->addChild(box);
  }
  // The environment belongs to the process, so later tests would otherwise get the dummy driver
  // too.
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  std::unique_ptr<rt::WindowHost> window;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Shape> box;
};

TEST_F(DummyWindowTest, AFrameRedrawsWhatChangedAndNothingWhenNothingDid) {
  const rt::WindowHost::Handlers handlers{};
  ASSERT_TRUE(window->step(*stage, handlers));
  EXPECT_DOUBLE_EQ(window->redrawn(), 1);  // the first frame is drawn whole
  ASSERT_TRUE(window->step(*stage, handlers));
  EXPECT_EQ(window->redrawn(), 0);
  // The box covers 40 by 40 of 320 by 240, about 2% of the frame. Even one rectangle around its
  // old and new places, 140 by 40, is about 7%, far below the half allowed here.
  box->setX(100);
  ASSERT_TRUE(window->step(*stage, handlers));
  EXPECT_GT(window->redrawn(), 0);
  EXPECT_LT(window->redrawn(), 0.5);
}

TEST_F(DummyWindowTest, UnpacedFramesAreEachToldASixtiethOfASecond) {
  std::vector<double> steps;
  rt::WindowHost::Handlers handlers;
  handlers.frame = [&](double dt) { steps.push_back(dt); };
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(window->step(*stage, handlers));
  // Exact equality asks for a fixed step; times measured from a clock would differ from frame to
  // frame.
  EXPECT_EQ(steps, std::vector<double>(3, 1.0 / 60.0));
}

TEST_F(DummyWindowTest, PushedMouseEventsReachThePointerInStagePixelsBeforeTheFrame) {
  struct Seen {
    rt::PointerPhase phase;
    rt::Point at;
    // How many frames had run when the event arrived, which shows the order of the two handlers.
    int frame;
  };
  std::vector<Seen> seen;
  int frames = 0;
  rt::WindowHost::Handlers handlers;
  handlers.pointer = [&](rt::PointerPhase phase, rt::Point p) {
    seen.push_back({phase, p, frames});
  };
  handlers.frame = [&](double) { ++frames; };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 30;
  e.button.y = 20;
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event into its queue, so the variable can be reused. SDL_Event is a
  // union, and clearing it keeps the button's fields out of the motion event.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 200;
  e.motion.y = 150;
  SDL_PushEvent(&e);
  ASSERT_TRUE(window->step(*stage, handlers));
  // Stops the test here if an event is missing, before seen is indexed.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, rt::PointerPhase::Press);
  EXPECT_EQ(seen[0].at.x, 30);
  EXPECT_EQ(seen[0].at.y, 20);
  EXPECT_EQ(seen[1].phase, rt::PointerPhase::Move);
  EXPECT_EQ(seen[1].at.x, 200);
  EXPECT_EQ(seen[1].at.y, 150);
  EXPECT_EQ(seen[1].frame, 0);  // both before the frame ran
  EXPECT_EQ(frames, 1);
}

}  // namespace
