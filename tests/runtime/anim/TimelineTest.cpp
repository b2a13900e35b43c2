/*
 * Runs timelines of tweens and calls frame by frame and checks when each call fires and where the
 * clip stands. The fixture numbers the frames, and calls made with mark() note the current number,
 * so a list such as 6, 36, 66 shows the exact timing. Other tests cover repeats, pausing,
 * restarting, killing and the loss of the owner.
 */
#include "runtime/anim/Timeline.h"

#include <vector>

#include "Frames.h"
#include "runtime/display/Container.h"

namespace {

class TimelineTest : public AnimTest {
 protected:
  std::shared_ptr<rt::Container> clip = rt::make<rt::Container>();
  std::shared_ptr<int> owner = std::make_shared<int>(0);
  std::vector<int> calledAt;
  int frame = 0;
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the clock moves, so that a call fired during the frame records that frame's
      // own number.
      ++frame;
      frames(1);
    }
  }
  // The callback shares the timeline's usual owner and needs the fixture alive, since it captures
  // this.
  rt::anim::Callback mark() {
    return {owner, [this] { calledAt.push_back(frame); }};
  }
};

TEST_F(TimelineTest, RepeatsForeverWithItsRepeatDelayAndFiresItsCallsEveryPass) {
  // A 0.2 s pass and 0.3 s between passes: a cycle of 0.5 s (30 frames).
  auto tl = rt::anim::timeline(owner, {.repeat = -1, .repeatDelay = 0.3});
  tl.to(clip, 0.2, {{"x", 10}}, {.ease = rt::ease::linear}, 0).call(mark(), 0.1);
  // The call at 0.1 s comes 6 frames into each cycle of 30. The fourth would be at frame 96, just
  // past the end.
  step(95);
  EXPECT_EQ(calledAt, (std::vector<int>{6, 36, 66}));
  EXPECT_NEAR(clip->x(), 10 * 5.0 / 12, 1e-9);  // frame 95 is 5 frames into the fourth pass
}

TEST_F(TimelineTest, EachPassPutsItsTweensBackAndFiresTheirStartCallbacksAgain) {
  int starts = 0;
  // Three repeats make four passes of 12 frames, 48 in all.
  auto tl = rt::anim::timeline(owner, {.repeat = 3});
  tl.to(clip, 0.1, {{"alpha", 0}}, {.onStart = [&] { ++starts; }}, 0);
  tl.to(clip, 0.1, {{"y", "+=10"}}, {.ease = rt::ease::linear}, 0.1);
  step(12);
  EXPECT_EQ(clip->y(), 10);
  // One frame into the second pass is a sixth of the 0.1 s fade.
  step(1);
  EXPECT_NEAR(clip->alpha(), 1 - rt::ease::quadOut(1.0 / 6), 1e-9);
  EXPECT_EQ(clip->y(), 0);  // back to the first pass's start, relative step read only once
  // Brings the total to 49 frames, one beyond the last pass.
  step(36);
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(clip->y(), 10);
  EXPECT_EQ(clip->alpha(), 0);
}

TEST_F(TimelineTest, APausedTimelineWaitsAndPlayRunsWhatIsDueWithinTheCall) {
  auto tl = rt::anim::timeline(owner, {.paused = true});
  tl.call(mark(), 0).call(mark(), 0.5);
  step(60);
  EXPECT_TRUE(calledAt.empty());
  tl.play();
  // The call at 0 fires inside play() itself, so it carries frame 60 without another step.
  EXPECT_EQ(calledAt, (std::vector<int>{60}));
  step(30);
  EXPECT_EQ(calledAt, (std::vector<int>{60, 90}));
}

TEST_F(TimelineTest, PauseHoldsItAndResumeCarriesOn) {
  auto tl = rt::anim::timeline(owner);
  tl.to(clip, 1, {{"x", 60}}, {.ease = rt::ease::linear}, 0);
  step(30);
  tl.pause();
  step(30);
  EXPECT_NEAR(clip->x(), 30, 1e-9);
  tl.resume();
  step(30);
  EXPECT_EQ(clip->x(), 60);
}

TEST_F(TimelineTest, RestartGoesBackToZeroAndFiresItsCallsAgain) {
  auto tl = rt::anim::timeline(owner);
  tl.to(clip, 1, {{"x", 60}}, {.ease = rt::ease::linear}, 0).call(mark(), 0).call(mark(), 0.5);
  EXPECT_EQ(calledAt, (std::vector<int>{0}));  // due at once: within the call that starts it
  step(40);
  tl.restart();
  // The clip is put back within restart(), before any further frame.
  EXPECT_EQ(clip->x(), 0);
  step(30);
  // The restart at frame 40 fires the call at 0 at once and the one at 0.5 s 30 frames later.
  EXPECT_EQ(calledAt, (std::vector<int>{0, 30, 40, 70}));
  EXPECT_NEAR(clip->x(), 30, 1e-9);
  step(60);
  tl.restart();  // also after it has ended
  step(15);
  EXPECT_NEAR(clip->x(), 15, 1e-9);
}

TEST_F(TimelineTest, ACallThatRestartsItsOwnTimelineNeverDoublesAStep) {
  rt::anim::Timeline tl = rt::anim::timeline(owner);
  int bark = 0;
  tl.call({owner, [&] { ++bark; }}, 0.1).call({owner, [&] { tl.restart(); }}, 0.2);
  // Each round lasts 12 frames, so the barks come at frames 6, 18 and 30, and the next would be at
  // 42.
  step(37);
  EXPECT_EQ(bark, 3);
}

TEST_F(TimelineTest, AGoneOwnerDropsItWithoutRunningAnything) {
  auto tl = rt::anim::timeline(owner);
  // This callback belongs to the clip, which stays alive, so its silence comes from the loss of
  // the timeline's owner.
  tl.call({clip, [this] { calledAt.push_back(frame); }}, 0.1);
  owner.reset();
  step(20);
  EXPECT_TRUE(calledAt.empty());
}

TEST_F(TimelineTest, PauseAllCanLeaveTimelinesRunning) {
  auto tl = rt::anim::timeline(owner);
  tl.call(mark(), 0.1);
  rt::anim::pauseAll({.tweens = true, .timelines = false, .delayedCalls = true});
  step(6);
  EXPECT_EQ(calledAt, (std::vector<int>{6}));
}

TEST_F(TimelineTest, KillTweensOfReachesIntoTimelines) {
  auto tl = rt::anim::timeline(owner);
  tl.to(clip, 0.5, {{"x", 10}}, 0).to(clip, 0.5, {{"y", 10}}, 0.5);
  // One frame starts the first tween while the second still waits for its place at 0.5 s. The kill
  // has to reach both.
  step(1);
  rt::tween::killTweensOf(clip);
  const double x = clip->x();
  step(60);
  EXPECT_EQ(clip->x(), x);
  EXPECT_EQ(clip->y(), 0);
}

}  // namespace
