/*
 * Checks tweens of display objects and of a plain object on a clock stepped 1/60 s at a time. Most
 * tests start one or more tweens, run a counted number of frames and compare the properties, so 30
 * frames stand for half a second. They cover start values, overwriting, repeats, special
 * properties, killing and pausing, and callbacks that outlive their owner or change tweens during
 * a frame.
 */
#include "runtime/anim/Tween.h"

#include <stdexcept>
#include <vector>

#include "Frames.h"
#include "runtime/display/Container.h"

namespace {

using rt::tween::Options;
// Allowance for values read part way. Finished tweens are mostly compared exactly, because they
// land on their end value.
constexpr double kNear = 1e-9;

class TweenTest : public AnimTest {
 protected:
  std::shared_ptr<rt::Container> clip = rt::make<rt::Container>();
};

TEST_F(TweenTest, MovesOnTheFrameClockAndLandsOnTheEnd) {
  int completions = 0;
  rt::tween::to(clip, 0.5, {{"x", 100}, {"y", 40}},
                {.ease = rt::ease::linear, .onComplete = [&] { ++completions; }});
  // Making a tween without a delay does not move the target yet; the first step comes with the
  // next frame.
  EXPECT_EQ(clip->x(), 0);
  frames(15);
  EXPECT_NEAR(clip->x(), 50, kNear);
  EXPECT_NEAR(clip->y(), 20, kNear);
  frames(15);
  EXPECT_EQ(clip->x(), 100);
  EXPECT_EQ(completions, 1);
  // Runs on past the end to show that the completion is not repeated.
  frames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NamingNoCurveMeansQuadraticOut) {
  rt::tween::to(clip, 0.5, {{"rotation", 200}});
  // Half way, the quadratic curve gives 1 - 0.5 * 0.5 = 0.75, hence 150 of 200.
  frames(15);
  EXPECT_NEAR(clip->rotation(), 150, kNear);  // straight on, no wrap past 180
}

TEST_F(TweenTest, ZeroDurationAppliesWithinTheCall) {
  int completions = 0;
  // With no duration there is no frame to wait for: autoAlpha also hides the clip, scale sets both
  // axes, and the completion fires before the call returns.
  rt::tween::to(clip, 0, {{"autoAlpha", 0}, {"scale", 2}}, {.onComplete = [&] { ++completions; }});
  EXPECT_EQ(clip->alpha(), 0);
  EXPECT_FALSE(clip->visible());
  EXPECT_EQ(clip->scaleX(), 2);
  EXPECT_EQ(clip->scaleY(), 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FromPutsTheStartValuesOnAtOnceAndEndsWhereTheTargetWas) {
  clip->setY(50);
  // The 50 is read as the end value before -300 replaces it. The delay holds back the movement
  // only, not the start values.
  rt::tween::from(clip, 0.5, {{"y", -300}, {"autoAlpha", 0}}, {.delay = 0.5});
  EXPECT_EQ(clip->y(), -300);
  EXPECT_FALSE(clip->visible());
  frames(30);
  EXPECT_EQ(clip->y(), -300);
  frames(30);
  EXPECT_EQ(clip->y(), 50);
  EXPECT_TRUE(clip->visible());
}

TEST_F(TweenTest, FromToStartsFromTheGivenValues) {
  clip->setX(7);
  // The x of 7 is ignored in favour of 20. No start is given for y, so it sets out from its
  // current 0 and is at 5 half way.
  rt::tween::fromTo(clip, 1, {{"x", 20}}, {{"x", 40}, {"y", 10}}, {.ease = rt::ease::linear});
  EXPECT_EQ(clip->x(), 20);
  frames(30);
  EXPECT_NEAR(clip->x(), 30, kNear);
  EXPECT_NEAR(clip->y(), 5, kNear);
}

TEST_F(TweenTest, OverwriteHappensWhenTheNewTweenStartsNotWhenItIsMade) {
  // The saved panel: down now, back up from a tween made at once with a 2 s delay.
  int downDone = 0;
  rt::tween::to(clip, 1, {{"y", 100}},
                {.ease = rt::ease::bounceOut, .onComplete = [&] { ++downDone; }});
  rt::tween::to(clip, 1, {{"y", -50}}, {.delay = 2, .ease = rt::ease::backIn});
  frames(60);
  EXPECT_EQ(clip->y(), 100);
  EXPECT_EQ(downDone, 1);
  // At frame 120 the delay has just run out and the second tween stands at its very beginning, so
  // y has not moved.
  frames(60);
  EXPECT_EQ(clip->y(), 100);
  frames(60);
  EXPECT_EQ(clip->y(), -50);
}

TEST_F(TweenTest, ATweenThatLosesEveryPropertyDiesWithoutItsCompletion) {
  int firstDone = 0, secondDone = 0;
  rt::tween::to(clip, 1, {{"x", 100}}, {.onComplete = [&] { ++firstDone; }});
  rt::tween::to(clip, 1, {{"x", 100}, {"y", 100}}, {.onComplete = [&] { ++secondDone; }});
  // The second tween has already taken x from the first, which had nothing else to move. This one
  // takes x from the second after 0.25 s and leaves it y.
  rt::tween::to(clip, 0.5, {{"x", -10}}, {.delay = 0.25, .ease = rt::ease::linear});
  frames(120);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);  // kept y, so it still ends
  EXPECT_EQ(clip->x(), -10);
  EXPECT_EQ(clip->y(), 100);
}

TEST_F(TweenTest, SequentialTweensOfOnePropertyDoNotFight) {
  rt::tween::to(clip, 0.5, {{"scale", 0.85}}, {.ease = rt::ease::linear});
  // Here scale covers both axes, and this tween claims scaleX alone when its delay ends at frame
  // 15.
  rt::tween::to(clip, 0.5, {{"scaleX", 1.5}}, {.delay = 0.25, .ease = rt::ease::linear});
  frames(60);
  EXPECT_EQ(clip->scaleX(), 1.5);
  EXPECT_EQ(clip->scaleY(), 0.85);  // only the named axis was taken over
}

TEST_F(TweenTest, RelativeValuesAreReadWhenTheTweenStarts) {
  rt::tween::to(clip, 0.5, {{"y", "+=20"}, {"x", "-=5"}}, {.delay = 0.5});
  frames(15);
  // The clip is moved during the delay, so the steps count from here: 100 + 20 = 120 and 10 - 5 =
  // 5.
  clip->setPosition(10, 100);
  frames(60);
  EXPECT_EQ(clip->y(), 120);
  EXPECT_EQ(clip->x(), 5);
}

TEST_F(TweenTest, YoyoWithARepeatOfFiveGivesSixHalfCyclesEndingAtTheStart) {
  int completions = 0;
  rt::tween::to(
      clip, 0.1, {{"x", 10}},
      {.ease = rt::ease::linear, .repeat = 5, .yoyo = true, .onComplete = [&] { ++completions; }});
  std::vector<double> halfEnds;
  for (int half = 0; half < 6; ++half) {
    frames(6);
    halfEnds.push_back(clip->x());
  }
  // Halves with an even index end at 10 and the others at 0. The sixth has index 5, so the clip
  // comes to rest where it began.
  for (std::size_t i = 0; i < halfEnds.size(); ++i)
    EXPECT_NEAR(halfEnds[i], i % 2 == 0 ? 10 : 0, kNear) << "half-cycle " << i;
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(clip->x(), 0);
}

TEST_F(TweenTest, RepeatWithARepeatDelayHoldsAtTheEndBetweenPasses) {
  int completions = 0;
  rt::tween::to(clip, 0.5, {{"x", 10}},
                {.ease = rt::ease::linear, .repeat = 1, .repeatDelay = 0.5, .onComplete = [&] {
                   ++completions;
                 }});
  // 0.75 s falls in the middle of the pause between the passes, which runs from 0.5 s to 1 s.
  frames(45);
  EXPECT_NEAR(clip->x(), 10, kNear);
  // Now at 1.25 s, half way through the second pass. The completion waits for the end of that pass
  // at 1.5 s.
  frames(30);
  EXPECT_NEAR(clip->x(), 5, kNear);
  EXPECT_EQ(completions, 0);
  frames(15);
  EXPECT_EQ(clip->x(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RepeatForeverNeverCompletes) {
  int completions = 0;
  rt::tween::to(clip, 0.1, {{"x", 10}}, {.repeat = -1, .onComplete = [&] { ++completions; }});
  // A hundred passes of 6 frames each.
  frames(600);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(rt::tween::isTweening(clip));
}

TEST_F(TweenTest, AutoAlphaShowsAtTheStartOfAFadeInAndHidesAtTheEndOfAFadeOut) {
  clip->setAlpha(0);
  clip->setVisible(false);
  rt::tween::to(clip, 0.5, {{"autoAlpha", 1}}, {.delay = 0.1});
  frames(5);
  EXPECT_FALSE(clip->visible());
  // The delay of 0.1 s ends at frame 6. The tween starts there with no progress, so the clip is
  // already shown while its alpha is still 0.
  frames(1);
  EXPECT_TRUE(clip->visible());
  EXPECT_EQ(clip->alpha(), 0);
  frames(30);
  rt::tween::to(clip, 0.5, {{"autoAlpha", 0}});
  // One frame before the end the clip must still be shown, as it is hidden only when the fade is
  // complete.
  frames(29);
  EXPECT_TRUE(clip->visible());
  frames(1);
  EXPECT_FALSE(clip->visible());

  auto wound = rt::make<rt::Container>();
  // Plain alpha leaves visibility alone, even at 0.
  rt::tween::to(wound, 0.5, {{"alpha", 0}});
  frames(30);
  EXPECT_EQ(wound->alpha(), 0);
  EXPECT_TRUE(wound->visible());
}

TEST_F(TweenTest, TintMovesColourAndAmountAsOneTransform) {
  rt::tween::to(clip, 1, {{"tint", rt::Tint{0xFF0000, 1}}}, {.ease = rt::ease::linear});
  frames(30);
  // The colour is the target's own from early on, and only the amount is part way. Blending the
  // colour separately would show a shade between the two.
  EXPECT_EQ(clip->tint().color, 0xFF0000u);
  EXPECT_NEAR(clip->tint().amount, 0.5, kNear);
  frames(30);
  EXPECT_EQ(clip->tint(), (rt::Tint{0xFF0000, 1}));
}

// Stands for an object outside the display tree, which a tween can reach only through a getter and
// a setter.
struct Sound {
  double volume() const { return volume_; }
  void setVolume(double v) { volume_ = v; }
  double volume_ = 0.5;
};

TEST_F(TweenTest, AnyObjectTweensThroughItsOwnAccessor) {
  auto engine = std::make_shared<Sound>();
  // An accessor entry carries a name, a getter, a setter and the end value. From 0.5 to 1.0, half
  // way is 0.75.
  rt::tween::to(engine, 0.5, {{"volume", &Sound::volume, &Sound::setVolume, 1.0}},
                {.ease = rt::ease::linear});
  frames(15);
  EXPECT_NEAR(engine->volume(), 0.75, kNear);
  rt::tween::to(engine, 0.5, {{"volume", &Sound::volume, &Sound::setVolume, 0.5}});
  frames(30);
  EXPECT_EQ(engine->volume(), 0.5);
}

TEST_F(TweenTest, APathPassesThroughItsWaypointsInOrder) {
  clip->setPosition(0, 0);
  // The path sets out from the clip's current position, which is not among the waypoints. Two
  // stretches share the second equally, so the first waypoint is reached at frame 30.
  rt::tween::to(clip, 1, {rt::tween::path<rt::Container>({{100, 0}, {100, 100}})},
                {.ease = rt::ease::linear});
  frames(30);
  EXPECT_NEAR(clip->x(), 100, kNear);
  EXPECT_NEAR(clip->y(), 0, kNear);
  frames(15);
  EXPECT_GT(clip->x(), 100);  // a curve, not a corner
  frames(15);
  EXPECT_EQ(clip->x(), 100);
  EXPECT_EQ(clip->y(), 100);
}

TEST_F(TweenTest, ReaimingHeadsFromWhereItIsWithItsClockRestarted) {
  auto bar = rt::tween::to(clip, 0.5, {{"scaleY", 0}}, {.ease = rt::ease::linear});
  frames(30);
  // The first run is already over here, and the handle can still start the tween again towards a
  // new value.
  bar.reaim({{"scaleY", 0.5}});
  frames(15);
  EXPECT_NEAR(clip->scaleY(), 0.25, kNear);
  // Starts at 0.25, where the bar stands, with the full 0.5 s ahead: half way to 1 is 0.625.
  bar.reaim({{"scaleY", 1}});
  frames(15);
  EXPECT_NEAR(clip->scaleY(), 0.625, kNear);
  frames(15);
  EXPECT_EQ(clip->scaleY(), 1);
}

TEST_F(TweenTest, KillTweensOfTakesWaitingTweensAndNamedPropertiesToo) {
  int done = 0;
  rt::tween::to(clip, 0.5, {{"x", 100}}, {.delay = 1, .onComplete = [&] { ++done; }});
  rt::tween::killTweensOf(clip);
  auto other = rt::make<rt::Container>();
  rt::tween::to(other, 0.5, {{"autoAlpha", 0}, {"y", 10}}, {.onComplete = [&] { ++done; }});
  rt::tween::to(other, 0.5, {{"x", 10}}, {.onComplete = [&] { ++done; }});
  // The first tween loses autoAlpha but keeps y, so it runs to its end and accounts for the single
  // completion. The second has only x and dies silently.
  rt::tween::killTweensOf(other, {"x", "autoAlpha"});
  frames(120);
  EXPECT_EQ(clip->x(), 0);
  EXPECT_EQ(other->x(), 0);
  EXPECT_EQ(other->alpha(), 1);
  EXPECT_EQ(other->y(), 10);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillChildTweensOfStopsTweensInsideAContainerOnly) {
  auto outfit = rt::make<rt::Container>();
  auto inner = rt::make<rt::Container>();
  auto deep = rt::make<rt::Container>();
  outfit->addChild(inner);
  inner->addChild(deep);
  for (const auto& c : {outfit, inner, deep, clip})
    rt::tween::to(c, 0.5, {{"x", 10}});
  // Reaches descendants at any depth, here both inner and deep, but neither the container itself
  // nor a clip outside it.
  rt::tween::killChildTweensOf(*outfit);
  frames(30);
  EXPECT_EQ(outfit->x(), 10);
  EXPECT_EQ(inner->x(), 0);
  EXPECT_EQ(deep->x(), 0);
  EXPECT_EQ(clip->x(), 10);
}

TEST_F(TweenTest, PausedTweensOfOneTargetHoldTheirPlaceAndDelay) {
  rt::tween::to(clip, 0.5, {{"x", 10}}, {.ease = rt::ease::linear});
  rt::tween::to(clip, 0.5, {{"y", 10}}, {.delay = 0.5});
  // After 15 frames x is half way, and y has used half of its delay.
  frames(15);
  rt::tween::pauseTweensOf(clip);
  frames(60);
  EXPECT_NEAR(clip->x(), 5, kNear);
  EXPECT_EQ(clip->y(), 0);
  rt::tween::resumeTweensOf(clip);
  frames(15);
  EXPECT_EQ(clip->x(), 10);
  // The remaining 0.25 s of delay passed in the 15 frames before this, so y needs 30 more and has
  // 15 to spare.
  frames(45);
  EXPECT_EQ(clip->y(), 10);
}

TEST_F(TweenTest, PauseAllHoldsWhatExistsAndLetsLaterTweensRun) {
  auto later = rt::make<rt::Container>();
  rt::tween::to(clip, 0.5, {{"x", 10}});
  // The pause marks the tweens present at this moment. The one made on the next line runs as usual
  // while the clip waits at 0.
  rt::anim::pauseAll();
  rt::tween::to(later, 0.5, {{"x", 10}});
  frames(30);
  EXPECT_EQ(clip->x(), 0);
  EXPECT_EQ(later->x(), 10);
  rt::anim::resumeAll();
  frames(30);
  EXPECT_EQ(clip->x(), 10);
}

TEST_F(TweenTest, TimeScaleZeroFreezesAndOneCarriesOn) {
  rt::tween::to(clip, 0.5, {{"x", 10}}, {.ease = rt::ease::linear});
  frames(15);
  rt::anim::setTimeScale(0);
  frames(100);
  EXPECT_NEAR(clip->x(), 5, kNear);
  rt::anim::setTimeScale(1);
  frames(15);
  EXPECT_EQ(clip->x(), 10);
}

TEST_F(TweenTest, ADestroyedTargetIsDroppedWithoutItsCallbacks) {
  int calls = 0;
  auto pet = rt::make<rt::Container>();
  rt::tween::to(pet, 0.5, {{"x", 10}}, {.onComplete = [&] { ++calls; }});
  rt::tween::to(pet, 0.5, {{"y", 10}}, {.delay = 0.2, .onStart = [&] { ++calls; }});
  // Stops short of the 12 frames of delay, so the start callback has not fired yet when the target
  // goes.
  frames(5);
  pet.reset();
  frames(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AGoneCallbackOwnerSilencesOnlyTheCallback) {
  auto owner = std::make_shared<int>(0);
  int calls = 0;
  // The callback has an owner of its own, apart from the target. When it is gone the callback is
  // skipped, but the clip still moves to 10.
  rt::tween::to(clip, 0.5, {{"x", 10}}, {.onComplete = {owner, [&] { ++calls; }}});
  owner.reset();
  frames(30);
  EXPECT_EQ(clip->x(), 10);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ACallbackThatKillsOrMakesTweensDuringTheFrame) {
  auto later = rt::make<rt::Container>();
  auto made = rt::make<rt::Container>();
  rt::tween::to(clip, 0.5, {{"x", 10}}, {.onComplete = [&] {
                  rt::tween::killTweensOf(later);
                  rt::tween::to(made, 1, {{"x", 60}}, {.ease = rt::ease::linear});
                }});
  rt::tween::to(later, 1, {{"x", 10}}, {.ease = rt::ease::linear});
  // The clip's tween was made first, so in frame 30 it completes and kills the other before that
  // one has its turn, which leaves 29 steps out of 60.
  frames(30);
  EXPECT_NEAR(later->x(), 10 * 29.0 / 60, kNear);  // not moved in the frame of the kill
  EXPECT_EQ(made->x(), 0);                         // first moves at the next frame
  frames(1);
  EXPECT_NEAR(made->x(), 1, kNear);
  EXPECT_NEAR(later->x(), 10 * 29.0 / 60, kNear);
}

TEST_F(TweenTest, MisspelledPropertiesAndValuesThrow) {
  // The check happens in the call that makes the tween, not at its first frame, so no clock step
  // is needed to see the error.
  EXPECT_THROW(rt::tween::to(clip, 1, {{"xx", 1}}), std::invalid_argument);
  EXPECT_THROW(rt::tween::to(clip, 1, {{"x", "*=2"}}), std::invalid_argument);
  EXPECT_THROW(rt::tween::to(clip, 1, {{"x", "+=a"}}), std::invalid_argument);
}

}  // namespace
