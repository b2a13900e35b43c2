/*
 * Exercises calls that run after a delay on the frame clock: their order, cancelling by function
 * or by owner, pausing, and what happens when the owner goes away. Each call appends a word to a
 * shared log, and the tests compare the log after a counted number of frames. At 60 frames a
 * second a delay of 0.1 s is 6 frames.
 */
#include "runtime/anim/DelayedCall.h"

#include <string>
#include <vector>

#include "Frames.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Container.h"

namespace {

// A target whose member functions can be named in a call, which lets the call be found again by
// object and function. It writes to a log it does not own, so the log must outlive it.
struct Button {
  std::vector<std::string>* log;
  void doHighlight() { log->push_back("highlight"); }
  void dispatchPressed() { log->push_back("pressed"); }
  void scrollTo(int page) { log->push_back("page " + std::to_string(page)); }
};

class DelayedCallTest : public AnimTest {
 protected:
  // Declared before the button, which keeps a pointer to it.
  std::vector<std::string> log;
  std::shared_ptr<Button> button = std::make_shared<Button>(Button{&log});
};

TEST_F(DelayedCallTest, ADelayOfZeroRunsAtTheNextFrameEvenWhenMadeDuringOne) {
  rt::anim::delayedCall(0, {button, [&] {
                              log.push_back("first");
                              // Made while the clock is running a frame, this call has to wait for
                              // the following one, or a single frame would log both words.
                              rt::anim::delayedCall(0, {button, [&] { log.push_back("next"); }});
                            }});
  EXPECT_TRUE(log.empty());
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "next"}));
}

TEST_F(DelayedCallTest, CallsDueInTheSameFrameRunInTheOrderTheyWereMade) {
  rt::anim::delayedCall(0.1, {button, &Button::scrollTo, 1});
  // 0.09 s is 5.4 frames, so this call falls due in frame 6 together with the one of 0.1 s. It
  // still runs second, since the order of making decides and not the shorter delay.
  rt::anim::delayedCall(0.09, {button, &Button::scrollTo, 2});
  rt::anim::delayedCall(0.3, {button, &Button::dispatchPressed});
  frames(5);
  EXPECT_TRUE(log.empty());
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2"}));
  frames(12);
  EXPECT_EQ(log, (std::vector<std::string>{"page 1", "page 2", "pressed"}));
}

TEST_F(DelayedCallTest, AnotherObjectCancelsTheCallsOfOneFunction) {
  rt::anim::delayedCall(2, {button, &Button::doHighlight});
  rt::anim::delayedCall(1, {button, &Button::doHighlight});
  rt::anim::delayedCall(1, {button, &Button::dispatchPressed});
  auto other = std::make_shared<Button>(Button{&log});
  rt::anim::delayedCall(1, {other, &Button::doHighlight});
  // Both highlight calls of this button go, whatever their delay. Its other function and the other
  // button's highlight stay, and 180 frames outlast the longest delay of 2 s.
  rt::anim::killDelayedCallsTo(button, &Button::doHighlight);
  frames(180);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed", "highlight"}));
}

TEST_F(DelayedCallTest, KillDelayedCallsOfCancelsEveryCallOfAnOwner) {
  rt::anim::delayedCall(0.1, {button, &Button::doHighlight});
  rt::anim::delayedCall(0.1, {button, [&] { log.push_back("lambda"); }});
  rt::anim::killDelayedCallsOf(button);
  frames(10);
  EXPECT_TRUE(log.empty());
}

TEST_F(DelayedCallTest, HasDelayedCallsToSeesOnlyCallsOfThatObjectStillWaiting) {
  auto other = std::make_shared<Button>(Button{&log});
  EXPECT_FALSE(rt::anim::hasDelayedCallsTo(button.get()));
  rt::anim::delayedCall(0.1, {button, &Button::doHighlight});
  rt::anim::delayedCall(0.5, {other, [&] { log.push_back("lambda"); }});
  EXPECT_TRUE(rt::anim::hasDelayedCallsTo(button.get()));
  EXPECT_FALSE(rt::anim::hasDelayedCallsTo(other.get())) << "a lambda names no object";
  frames(6);
  EXPECT_FALSE(rt::anim::hasDelayedCallsTo(button.get())) << "it has run";
  rt::anim::delayedCall(0.1, {button, &Button::doHighlight});
  // The waiting call now has no living target, and a question about another object must still get
  // its plain answer.
  button.reset();
  EXPECT_FALSE(rt::anim::hasDelayedCallsTo(other.get()));
}

TEST_F(DelayedCallTest, PausingTheCallsOfOneOwnerHoldsThemWhereTheyStandAndLeavesOthers) {
  auto other = std::make_shared<Button>(Button{&log});
  rt::anim::delayedCall(0.5, {button, &Button::doHighlight});
  rt::anim::delayedCall(0.5, {other, &Button::dispatchPressed});
  // 15 frames are 0.25 s, half of the delay of 0.5 s.
  frames(15);
  rt::anim::pauseDelayedCallsOf(button);
  // Due at frame 21, ahead of the other button's call at frame 30, which gives the order in the
  // log.
  rt::anim::delayedCall(0.1, {button, &Button::scrollTo, 3});
  frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"page 3", "pressed"}))
      << "made after the pause, it runs";
  rt::anim::resumeDelayedCallsOf(button);
  // One frame short of the 15 that remain.
  frames(14);
  EXPECT_EQ(log.size(), 2u) << "the held call still had 0.25 s to go";
  frames(2);
  EXPECT_EQ(log.back(), "highlight");
}

TEST_F(DelayedCallTest, AGoneOwnerDropsTheCall) {
  rt::anim::delayedCall(0.1, {button, &Button::doHighlight});
  button.reset();
  frames(10);
  EXPECT_TRUE(log.empty());
}

TEST_F(DelayedCallTest, PausingAllDelayedCallsHoldsOnlyThoseThatExistNow) {
  auto clip = rt::make<rt::Container>();
  rt::tween::to(clip, 0.1, {{"x", 10}});
  rt::anim::delayedCall(0.1, {button, &Button::doHighlight});
  // Only delayed calls are held, so the tween made above goes on and reaches 10.
  rt::anim::pauseAll({.tweens = false, .timelines = false, .delayedCalls = true});
  rt::anim::delayedCall(0.3, {button, &Button::dispatchPressed});
  frames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed"}));
  EXPECT_EQ(clip->x(), 10);
  rt::anim::resumeAll();
  // The held call had not used any of its 0.1 s, so it needs the full 6 frames.
  frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed", "highlight"}));
}

TEST_F(DelayedCallTest, TimeScaleHoldsThemAndATweenDelayIsNoDelayedCall) {
  auto clip = rt::make<rt::Container>();
  rt::anim::delayedCall(0.1, {button, &Button::doHighlight});
  rt::tween::to(clip, 0.1, {{"autoAlpha", 0}}, {.delay = 0.5});
  rt::anim::pauseAll({.tweens = false, .timelines = false, .delayedCalls = true});
  rt::anim::setTimeScale(0);
  frames(60);
  rt::anim::setTimeScale(1);
  // The tween needs 30 frames of delay and 6 of fading. The 60 frames at scale 0 count for
  // nothing, and the pause of delayed calls does not touch the tween's own delay.
  frames(36);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(clip->visible());
}

}  // namespace
