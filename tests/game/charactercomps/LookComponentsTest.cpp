/*
 * Runs the look components on a simulated stage at sixty frames a second and checks what they do
 * to a look's children, to the sounds and to the signals. A test scripts the Looks random stream
 * where chance plays a part, builds a clip with the named children, creates the component and then
 * steps frames through the fixture, which counts them so that expected times can be written in
 * seconds. The order matters: delays and offsets are drawn, and the look's size and the head's
 * home are taken, from construction on, so the stream and the look must be ready before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "../GameStageTest.h"
#include "LookClips.h"
#include "components/charactercomps/BarkingComponent.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/ChipBlinkingComponent.h"
#include "components/charactercomps/ComicBlinkingComponent.h"
#include "components/charactercomps/ComicTremorsComponent.h"
#include "components/charactercomps/EatingComponent.h"
#include "components/charactercomps/HorseBlinkingComponent.h"
#include "components/charactercomps/ParticleComponent.h"
#include "components/charactercomps/PulsatingComponent.h"
#include "components/charactercomps/TailWaggingComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "components/charactercomps/TremorsComponent.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "runtime/device/Random.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The clock of these tests is the fixture's own frame count, so time has to pass through frames()
// or waitUntil(). Stepping the host directly would move the components on and leave now() behind.
class LookComponentsTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1024, 768);
  }

  // Multiplying the whole count, instead of adding up frame lengths, keeps rounding from piling up
  // over the long waits.
  double now() const { return static_cast<double>(frame_) * kFrame; }
  void frames(long n) {
    host->runFrames(n);
    frame_ += n;
  }
  // Stops at the first frame at or after t, and at once if t has passed. The 1e-9 keeps a rounding
  // error from costing an extra frame: 0.1 s is 6 frames, not 7, while 0.175 s falls between
  // frames and stops at the 11th, at 0.1833 s.
  void waitUntil(double t) {
    while (now() < t - 1e-9)
      frames(1);
  }
  // The times, from now, at which the clip was seen to change its visibility within the seconds.
  std::vector<double> flips(const rt::DisplayObject& clip, double seconds) {
    std::vector<double> out;
    const double start = now();
    // The state at the call is the baseline, so a clip that is already visible adds nothing to the
    // list until it changes. A time is noted after the frame that made the change.
    bool was = clip.visible();
    while (now() < start + seconds - 1e-9) {
      frames(1);
      if (clip.visible() != was) out.push_back(now() - start);
      was = clip.visible();
    }
    return out;
  }
  static void expectTimes(const std::vector<double>& got, const std::vector<double>& want,
                          const std::string& what) {
    // A fatal failure leaves this helper before the loop could index past the shorter list, though
    // the calling test goes on. The tolerance of half a frame, about 8 ms, accepts rounding but
    // not a change that comes one frame early or late.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(got[i], want[i], kFrame / 2) << what << " #" << i;
  }

  long frame_ = 0;
};

// Closed at 0.6, 2.0, 3.9 and 5.2 s for 0.3, 0.1, 0.4 and 0.1 s, then again after 3.3 s.
const std::vector<double> kSchedule = {0.6, 0.9, 2.0, 2.1, 3.9, 4.3, 5.2, 5.3, 9.2, 9.5};

TEST_F(LookComponentsTest, PlainAndChipmunkBlinkersBlinkTheScheduleFromConstruction) {
  auto plainLook = lookWith({"eyesClosed"});
  auto chipLook = lookWith({"eyesClosed", "bruisedEyesClosed"});
  chipLook->getChildByName("bruisedEyesClosed")->setVisible(false);
  auto plain = rt::create<BlinkingComponent>(plainLook);
  auto chip = rt::create<ChipBlinkingComponent>(chipLook);
  EXPECT_TRUE(plainLook->getChildByName("eyesClosed")->visible()) << "as the art has it";
  EXPECT_FALSE(chipLook->getChildByName("eyesClosed")->visible());

  // Both looks are watched in one loop because flips() moves the clock on: two calls in a row
  // would see two different stretches of time. The starting values must match the looks, with the
  // plain eyes shown and the bruised ones hidden, or the first frame would count as a change.
  std::vector<double> plainFlips, chipFlips;
  bool plainWas = true, chipWas = false;
  // One round lasts 5.3 + 3.3 = 8.6 s, so 9.6 s also takes in the first blink of the second round,
  // from 9.2 to 9.5 s, and proves the repeat.
  while (now() < 9.6) {
    frames(1);
    const bool p = plainLook->getChildByName("eyesClosed")->visible();
    const bool c = chipLook->getChildByName("bruisedEyesClosed")->visible();
    if (p != plainWas) plainFlips.push_back(now());
    if (c != chipWas) chipFlips.push_back(now());
    plainWas = p, chipWas = c;
  }
  // The plain blinker's first change is its first opening at 0.9 s: the art showed it closed.
  expectTimes(plainFlips, {0.9, 2.0, 2.1, 3.9, 4.3, 5.2, 5.3, 9.2, 9.5}, "plain");
  expectTimes(chipFlips, kSchedule, "chipmunk, bruised");
  EXPECT_FALSE(chipLook->getChildByName("eyesClosed")->visible());

  chip->healBruise();
  // Healing changes which clip blinks but does not restart the schedule. The second blink of the
  // second round closes at 8.6 + 2.0 = 10.6 s for 0.1 s, so 10.65 s is in the middle of it.
  waitUntil(10.65);
  EXPECT_FALSE(chipLook->getChildByName("bruisedEyesClosed")->visible());
  EXPECT_TRUE(chipLook->getChildByName("eyesClosed")->visible()) << "healed eyes blink at 10.6";
}

// Each blinker kind stopped and started the way its owners do it; the look's closed clip.
struct BlinkerCase {
  const char* name;
  std::vector<std::string> children;
  // The child that is visible while the eyes are shut. For the chipmunk it is the bruised one,
  // which does the blinking until healBruise() is called.
  const char* closed;
  std::function<std::shared_ptr<GenericComponent>(std::shared_ptr<rt::Clip>)> make;
  // Both take the base type, and the chipmunk's pair casts it down without a check, so a pair may
  // only be used on the component that the same case made.
  std::function<void(GenericComponent&)> stop, start;
  // True where a random delay runs before the schedule, after construction and again after a
  // start, which puts the first closing at delay + 0.6 s instead of 0.6 s.
  bool delayedStart;
};

std::vector<BlinkerCase> blinkerCases() {
  auto base = [](GenericComponent& c) { c.pause(); };
  auto baseStart = [](GenericComponent& c) { c.resume(); };
  return {
      {"plain",
       {"eyesClosed"},
       "eyesClosed",
       [](auto look) { return rt::create<BlinkingComponent>(look); },
       base,
       baseStart,
       false},
      {"horse",
       {"eyesClosed", "eyelid"},
       "eyesClosed",
       [](auto look) { return rt::create<HorseBlinkingComponent>(look); },
       base,
       baseStart,
       true},
      {"chipmunk",
       {"eyesClosed", "bruisedEyesClosed"},
       "bruisedEyesClosed",
       [](auto look) { return rt::create<ChipBlinkingComponent>(look); },
       [](GenericComponent& c) { static_cast<ChipBlinkingComponent&>(c).pauseBlinking(); },
       [](GenericComponent& c) { static_cast<ChipBlinkingComponent&>(c).resumeBlinking(); },
       false},
      {"comic",
       {"eyes"},
       "eyes",
       [](auto look) { return ComicBlinkingComponent::create(look->getChildByName("eyes")); },
       base,
       baseStart,
       true},
  };
}

TEST_F(LookComponentsTest, StoppingMidBlinkOpensTheEyesAtOnceAndStartingPlaysFromTheTop) {
  for (const auto& c : blinkerCases()) {
    // Every start delay is 0.5 s; the comic blinker draws its repeat delay before them.
    const bool comic = std::string(c.name) == "comic";
    // A start delay is twice its draw, so 0.25 gives 0.5 s, once for construction and once for the
    // restart. The comic blinker's leading 0.5 gives a repeat delay of 3 s. The stream is set anew
    // for each case, before make() draws from it.
    rt::setRandomSequence(rt::RandomStream::Looks,
                          comic ? std::vector<double>{0.5, 0.25, 0.25} : std::vector{0.25, 0.25});
    auto look = lookWith(c.children);
    auto blinker = c.make(look);
    const auto closed = look->getChildByName(c.closed);
    const double firstBlink = c.delayedStart ? 0.5 + 0.6 : 0.6;
    const double start = now();
    // The first blink lasts 0.3 s, so 0.15 s after its closing is the middle. Times are taken from
    // start because the clock runs on from one case to the next.
    waitUntil(start + firstBlink + 0.15);
    ASSERT_TRUE(closed->visible()) << c.name << ": mid-blink";
    if (std::string(c.name) == "horse") {
      EXPECT_FALSE(look->getChildByName("eyelid")->visible());
    }

    c.stop(*blinker);
    EXPECT_FALSE(closed->visible()) << c.name << ": open at once";
    if (std::string(c.name) == "horse") {
      EXPECT_TRUE(look->getChildByName("eyelid")->visible());
    }
    // The longest stretch without a change in a running schedule is 3.3 + 0.6 = 3.9 s, so a
    // blinker that was still going would show itself well within 10 s.
    EXPECT_TRUE(flips(*closed, 10).empty()) << c.name << ": held open";

    c.start(*blinker);
    // The first change tells a fresh start from a continued one. The stop came 0.75 s into the
    // schedule, so a blinker that carried on from there would next close at its 2.0 s mark, 1.25 s
    // from now, and not after 0.6 s.
    const auto after = flips(*closed, 1.5);
    ASSERT_FALSE(after.empty()) << c.name;
    EXPECT_NEAR(after[0], c.delayedStart ? 0.5 + 0.6 : 0.6, kFrame / 2) << c.name;
  }
}

TEST_F(LookComponentsTest, AStopAlsoDropsAStartStillWaitingForItsRandomDelay) {
  for (const auto& c : blinkerCases()) {
    if (!c.delayedStart) continue;
    // The horse waits 1 s after construction and 1.8 s after the resume; the comic blinker takes
    // the 0.5 for its repeat delay and waits 1.8 s both times. Six frames are 0.1 s, so both stops
    // fall well inside the wait, before any blink has been played.
    rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.9, 0.9});
    auto look = lookWith(c.children);
    auto blinker = c.make(look);
    const auto closed = look->getChildByName(c.closed);
    frames(6);
    c.stop(*blinker);
    EXPECT_TRUE(flips(*closed, 12).empty()) << c.name << ": the start from construction";

    c.start(*blinker);
    frames(6);
    c.stop(*blinker);
    EXPECT_TRUE(flips(*closed, 12).empty()) << c.name << ": the start from resume";
  }
}

TEST_F(LookComponentsTest, DelayedBlinkersStartOpenAndComicOnesRepeatAfterTheirOwnDelay) {
  rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.25});
  auto horseLook = lookWith({"eyesClosed", "eyelid"});
  auto horse = rt::create<HorseBlinkingComponent>(horseLook);
  EXPECT_FALSE(horseLook->getChildByName("eyesClosed")->visible());
  EXPECT_TRUE(horseLook->getChildByName("eyelid")->visible());
  // One round is 8.6 s, so after the 1 s delay the second round's first closing is at 1 + 8.6 +
  // 0.6 = 10.2 s.
  expectTimes(flips(*horseLook->getChildByName("eyesClosed"), 11),
              {1.6, 1.9, 3.0, 3.1, 4.9, 5.3, 6.2, 6.3, 10.2, 10.5}, "horse, start after 1 s");

  // Repeat delay 2 + 2 × 0.5 = 3 s; start after 0.5 s.
  rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.25});
  auto eyes = namedClip("eyes");
  auto comic = ComicBlinkingComponent::create(eyes);
  // The comic clip is the picture of the shut eyes, so hidden means open here.
  EXPECT_FALSE(eyes->visible());
  // The drawn repeat delay of 3 s stands in place of the other blinkers' 3.3 s: the next round
  // begins at 0.5 + 5.3 + 3 = 8.8 s and first closes at 9.4 s.
  expectTimes(flips(*eyes, 10), {1.1, 1.4, 2.5, 2.6, 4.4, 4.8, 5.7, 5.8, 9.4, 9.7}, "comic");
}

TEST_F(LookComponentsTest, TheTailSwingsThirtyDegreesEachWayAndHoldsWherePaused) {
  auto look = lookWith({"tail"});
  const auto tail = look->getChildByName("tail");
  auto wag = rt::create<TailWaggingComponent>(look);
  // Sine in-out from −30 to +30 over 0.35 s, then back.
  auto expected = [](double t) {
    // Folds time into one swing there and back, then mirrors the way back onto the way out: t =
    // 0.5 leaves 0.7 − 0.5 = 0.2 s, which gives the same angle as t = 0.2.
    const double half = std::fmod(t, 0.7);
    const double p = std::min(half, 0.7 - half) / 0.35;
    return -30 + 60 * (1 - std::cos(std::numbers::pi * p)) / 2;
  };
  EXPECT_DOUBLE_EQ(tail->rotation(), -30);
  for (const double at : {0.1, 0.175, 0.35, 0.5, 0.7, 0.9, 1.05}) {
    waitUntil(at);
    // The angle is computed for now() and not for at, because a time between two frames is passed
    // by up to one frame before the wait ends.
    EXPECT_NEAR(tail->rotation(), expected(now()), 1e-6) << at;
  }
  waitUntil(1.05);
  EXPECT_NEAR(tail->rotation(), 30, 1e-9);
  // This is 0.1 s into the way back from +30, with the tail near 18.7 degrees. Pausing between the
  // two ends makes a tail that jumps to an end, or goes on moving, differ from the held angle.
  waitUntil(1.15);
  wag->pause();
  const double held = tail->rotation();
  frames(60);
  EXPECT_DOUBLE_EQ(tail->rotation(), held);
  wag->resume();
  frames(1);
  EXPECT_NE(tail->rotation(), held);
  EXPECT_LT(tail->rotation(), held) << "on its way back from +30";
}

class TremorsTest : public LookComponentsTest {
 protected:
  void SetUp() override {
    LookComponentsTest::SetUp();
    look = lookWith({"head"});
    head = look->getChildByName("head");
    // Set before a test creates its component, since the place the head has then is the home it is
    // later put back to.
    head->setPosition(100, 50);
  }
  std::shared_ptr<rt::Sound> tremor() const {
    return rt::SoundManager::getInstance().getSound("sound.tremor");
  }

  std::shared_ptr<rt::Clip> look;
  std::shared_ptr<rt::DisplayObject> head;
};

TEST_F(TremorsTest, EachStepMovesTheHeadByAWholeOffsetAndBackInATenthOfASecondEach) {
  struct Case {
    // The draw for x. The rows a hair either side of 1/6 straddle −3 + 6r = −2, where truncation
    // goes over from −2 to −1.
    double r;
    double offset;
  };
  // −3 + 6r truncated toward zero: 0 takes twice the range of each other value.
  const Case cases[] = {{0.01, -2},
                        {1.0 / 6 - 1e-9, -2},
                        {1.0 / 6 + 1e-9, -1},
                        {0.3, -1},
                        {0.34, 0},
                        {0.66, 0},
                        {0.7, 1},
                        {0.99, 2}};
  std::vector<double> draws;
  for (const auto& c : cases) {
    draws.push_back(c.r);
    // A step draws x first and then y. Giving y the draw 1 − r turns its offset round, since −3 +
    // 6(1 − r) = 3 − 6r: for r = 0.01, x gets −2.94, cut to −2, and y gets 2.94, cut to 2.
    draws.push_back(1 - c.r);
  }
  rt::setRandomSequence(rt::RandomStream::Looks, draws);
  auto tremors = rt::create<TremorsComponent>(look);
  // A step takes 12 frames, 6 out and 6 back, and the next begins without a gap. The loop
  // therefore stays in line with the steps, and each case meets the pair of draws that was queued
  // for it.
  for (const auto& c : cases) {
    frames(3);
    EXPECT_DOUBLE_EQ(head->x(), 100 + c.offset / 2) << c.r << ": linear, half way";
    frames(3);
    EXPECT_DOUBLE_EQ(head->x(), 100 + c.offset) << c.r;
    EXPECT_DOUBLE_EQ(head->y(), 50 - c.offset) << 1 - c.r;
    frames(6);
    EXPECT_DOUBLE_EQ(head->x(), 100) << c.r << ": back";
    EXPECT_DOUBLE_EQ(head->y(), 50) << c.r;
  }
  EXPECT_FALSE(sound->isHeard("sound.tremor")) << "silent until resumed";
}

TEST_F(TremorsTest, AHeadMoreThanThreeOffItsHomeIsPutBackAtTheNextStep) {
  struct Case {
    double x, y;
    bool putBack;
  };
  const Case cases[] = {{103.5, 50, true}, {103, 47, false}, {100, 46.99, true}, {97, 53, false}};
  auto tremors = rt::create<TremorsComponent>(look);
  for (const auto& c : cases) {
    tremors->pause();
    // A pause lets the running step finish, which takes 12 frames at most. Moving the head sooner
    // would have the end of that step overwrite the place set here.
    frames(15);
    head->setPosition(c.x, c.y);
    // A draw of 0.5 gives an offset of 0 on both axes, so the new step itself moves nothing and
    // any change comes from putting the head back. Exactly 3 off, as in 103, 47, is still allowed;
    // 3.01 is not.
    rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.5});
    tremors->resume();
    frames(6);
    EXPECT_DOUBLE_EQ(head->x(), c.putBack ? 100 : c.x) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(head->y(), c.putBack ? 50 : c.y) << c.x << ", " << c.y;
  }
}

TEST_F(TremorsTest, ResumingMidStepKeepsOneChainOfSteps) {
  rt::setRandomSequence(rt::RandomStream::Looks, std::vector<double>(400, 0.99));
  auto tremors = rt::create<TremorsComponent>(look);
  frames(3);
  for (int i = 0; i < 3; ++i) {
    // These resumes land on successive frames inside one step. If each began a chain of its own,
    // the extra moves would add turns or carry the head farther than one offset of 2.
    tremors->resume();
    frames(1);
  }
  frames(30);
  // One chain turns the head every 0.1 s, between two places 2 apart.
  int turns = 0;
  double lowest = head->x(), highest = head->x(), last = head->x(), direction = 0;
  for (int f = 0; f < 120; ++f) {
    frames(1);
    const double step = head->x() - last;
    // A turn is a change of sign against the last real movement. Frames without movement keep the
    // old direction, so a rest at either end is not counted.
    if (step != 0 && direction != 0 && (step > 0) != (direction > 0)) ++turns;
    if (step != 0) direction = step;
    last = head->x();
    lowest = std::min(lowest, last);
    highest = std::max(highest, last);
  }
  // 120 frames are 2 s, which at a turn every 0.1 s makes 20. One more or less is allowed because
  // the window may open or close right at a turn.
  EXPECT_NEAR(turns, 20, 1);
  EXPECT_LE(highest - lowest, 2 + 1e-9);
}

TEST_F(TremorsTest, PauseLetsTheStepFinishSignalsEveryTimeAndStopsTheSound) {
  rt::setRandomSequence(rt::RandomStream::Looks, std::vector<double>(40, 0.99));
  auto tremors = rt::create<TremorsComponent>(look);
  int stopped = 0;
  tremors->tremorsStopped.add([&] { ++stopped; });
  frames(3);
  tremors->pause();
  tremors->pause();
  EXPECT_EQ(stopped, 2);
  EXPECT_FALSE(tremors->canTremor);
  // The pause came 3 frames into a step of 12, so 9 more bring the head back to its home exactly.
  frames(9);
  EXPECT_DOUBLE_EQ(head->x(), 100) << "the move back was finished";
  frames(30);
  EXPECT_DOUBLE_EQ(head->x(), 100) << "and no step followed";

  tremors->resume();
  frames(1);
  ASSERT_TRUE(sound->isHeard("sound.tremor"));
  ASSERT_EQ(sound->voices().size(), 1u);
  EXPECT_DOUBLE_EQ(sound->voices()[0].volume, 0.1);
  EXPECT_EQ(sound->voices()[0].start.loops, -1);
  // One frame of the new step has moved the head a sixth of its offset of 2, which is enough to
  // tell it from the home.
  EXPECT_NE(head->x(), 100) << "shaking again";
  tremors->pause();
  frames(1);
  EXPECT_FALSE(sound->isHeard("sound.tremor"));
  EXPECT_EQ(stopped, 3);
}

TEST_F(TremorsTest, TheComicShiverMovesTheWholeClipQuietlyAndSignalsNothing) {
  look->setPosition(300, 200);
  rt::setRandomSequence(rt::RandomStream::Looks, {0.75, 0.25});
  auto comic = rt::create<ComicTremorsComponent>(look);
  frames(6);
  EXPECT_DOUBLE_EQ(look->x(), 300.5) << "−1 + 2 × 0.75, not truncated";
  EXPECT_DOUBLE_EQ(look->y(), 199.5);
  EXPECT_DOUBLE_EQ(head->x(), 100) << "the head stays in place in the clip";

  int stopped = 0;
  comic->tremorsStopped.add([&] { ++stopped; });
  comic->resume();
  frames(1);
  ASSERT_EQ(sound->voices().size(), 1u);
  EXPECT_DOUBLE_EQ(sound->voices()[0].volume, 0.02);
  comic->pause();
  frames(1);
  EXPECT_FALSE(sound->isHeard("sound.tremor"));
  EXPECT_EQ(stopped, 0);

  // A head drifted more than 1 off its place is put back at the next step.
  frames(30);
  head->setPosition(101.5, 50);
  comic->resume();
  // No frame has run since the resume, so the step begins, and puts the head back, within the call
  // itself. The limit is 1 here, not the 3 of the other tremors, and 1.5 is beyond it.
  EXPECT_DOUBLE_EQ(head->x(), 100);
}

TEST_F(LookComponentsTest, EatingShowsOnePictureAStepAndFinishesAtTwoAndAHalfSeconds) {
  auto look = lookWith({"bark_1", "crumbs_0", "crumbs_1", "crumbs_2", "tongue_0", "tongue_1"});
  auto eating = rt::create<EatingComponent>(look);
  int finished = 0;
  eating->eatingFinished.add([&] { ++finished; });
  // Joins the names of the visible children in child order, so two pictures shown together fail
  // the comparison just as a wrong one does.
  auto shown = [&] {
    std::string out;
    for (const auto& child : look->children())
      if (child->visible()) out += (out.empty() ? "" : " ") + child->name();
    return out;
  };
  EXPECT_EQ(shown(), "");
  frames(120);
  EXPECT_EQ(shown(), "") << "waits for its start";

  eating->startEating();
  const double start = now();
  struct Case {
    double at;
    const char* shown;
  };
  const Case cases[] = {{0.1, "bark_1"},   {0.3, "crumbs_0"}, {0.5, "bark_1"},   {0.7, "crumbs_1"},
                        {0.9, "bark_1"},   {1.1, "crumbs_2"}, {1.3, ""},         {1.6, ""},
                        {1.8, "tongue_0"}, {2.0, "tongue_1"}, {2.2, "tongue_0"}, {2.4, "tongue_1"}};
  for (const auto& c : cases) {
    waitUntil(start + c.at);
    EXPECT_EQ(shown(), c.shown) << c.at;
  }
  EXPECT_EQ(finished, 0);
  waitUntil(start + 2.5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(shown(), "");
  std::vector<std::string> chews;
  // Read before the next meal starts, since the event list keeps growing and further chews would
  // be added to it.
  for (const auto& e : sound->events())
    if (e.action == rt::RecordingBackend::Action::Start) chews.push_back(e.key);
  EXPECT_EQ(chews, (std::vector<std::string>{"sound.puppy_chew_0", "sound.puppy_chew_1",
                                             "sound.puppy_chew_2"}));

  eating->startEating();
  waitUntil(now() + 1.9);
  eating->startEating();
  // The new meal is 0.3 s old and shows its first crumbs. Had the old one gone on, it would be 2.2
  // s old and show tongue_0.
  waitUntil(now() + 0.3);
  EXPECT_EQ(shown(), "crumbs_0") << "started again from the top";
  eating->pauseEating();
  EXPECT_EQ(shown(), "");
  // Five seconds, twice the length of a meal. The count of 1 also shows that the meal cut off by
  // the restart did not report its end.
  frames(300);
  EXPECT_EQ(finished, 1) << "a paused meal never finishes";
}

TEST_F(LookComponentsTest, ABarkEndsByItselfAndDoesNothingWhileDisabled) {
  // Much longer than the bark, so when the sound is silent 0.8 s after the last start, it was
  // stopped by the component and did not run out.
  sound->setLength("sound.dog_bark", 5);
  auto look = lookWith({"bark_0", "bark_1"});
  auto barking = rt::create<BarkingComponent>(look);
  const auto m0 = look->getChildByName("bark_0");
  const auto m1 = look->getChildByName("bark_1");
  EXPECT_FALSE(m0->visible());
  EXPECT_FALSE(m1->visible());

  barking->disableBarking();
  barking->startBarking();
  frames(1);
  EXPECT_FALSE(m0->visible());
  EXPECT_TRUE(sound->voices().empty());

  barking->enableBarking();
  barking->startBarking();
  const double start = now();
  struct Case {
    double at;
    bool first, second;
  };
  const Case cases[] = {
      {0.1, true, false}, {0.3, false, true}, {0.5, true, false}, {0.7, false, true}};
  for (const auto& c : cases) {
    waitUntil(start + c.at);
    EXPECT_EQ(m0->visible(), c.first) << c.at;
    EXPECT_EQ(m1->visible(), c.second) << c.at;
  }
  EXPECT_TRUE(sound->isHeard("sound.dog_bark"));
  barking->startBarking();
  frames(1);
  EXPECT_EQ(sound->voices().size(), 1u) << "cut off and started again, not doubled";
  EXPECT_TRUE(m0->visible());

  waitUntil(now() + 0.8);
  EXPECT_FALSE(m0->visible());
  EXPECT_FALSE(m1->visible());
  EXPECT_FALSE(sound->isHeard("sound.dog_bark"));
  EXPECT_TRUE(rt::SoundManager::getInstance().getSound("sound.dog_bark")->isPaused());
}

TEST_F(LookComponentsTest, PulsingCrossFadesAndAfterAPauseBothClipsGoInStepFromZero) {
  auto a = namedClip("ache_0");
  auto b = namedClip("ache_1");
  // The last argument is the time of one way in seconds: a rises from 0 to 1 while b falls, and
  // the next second goes the other way.
  auto pulsing = PulsatingComponent::create(a, b, 1);
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  EXPECT_DOUBLE_EQ(b->alpha(), 1);
  waitUntil(0.5);
  EXPECT_NEAR(a->alpha(), 0.5, 1e-9) << "sine in-out, half way";
  EXPECT_NEAR(b->alpha(), 0.5, 1e-9);
  waitUntil(1.0);
  EXPECT_DOUBLE_EQ(a->alpha(), 1);
  EXPECT_DOUBLE_EQ(b->alpha(), 0);
  EXPECT_FALSE(b->visible());
  waitUntil(2.0);
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  EXPECT_DOUBLE_EQ(b->alpha(), 1);

  waitUntil(2.3);
  pulsing->pause();
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  EXPECT_DOUBLE_EQ(b->alpha(), 0);
  frames(120);
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  EXPECT_DOUBLE_EQ(b->alpha(), 0);

  pulsing->resume();
  // 150 frames are 2.5 s: up, down and half way up again, so the two clips are compared through
  // both turns. Before the pause they ran opposite each other.
  for (int f = 0; f < 150; ++f) {
    frames(1);
    ASSERT_DOUBLE_EQ(a->alpha(), b->alpha()) << "frame " << f;
  }

  // A second resume while pulsing replaces the pulse: still one way per second.
  pulsing->resume();
  const double start = now();
  waitUntil(start + 1);
  const double top = a->alpha();
  waitUntil(start + 1.5);
  // Needed beside the last check: a pulse standing still at 0.5 would satisfy 1 − top as well.
  EXPECT_NE(a->alpha(), top);
  waitUntil(start + 2);
  EXPECT_DOUBLE_EQ(a->alpha(), 1 - top);
}

class ParticleComponentTest : public LookComponentsTest {
 protected:
  void SetUp() override {
    LookComponentsTest::SetUp();
    look = namedClip("sick");
    // The drawn content gives the look its size of 200 by 120, and so the default burst place of
    // 100, 60. It has to be added before the component is created, which is when the size is
    // measured.
    look->addChild(filledRect(0, 0, 200, 120));
    look->addChild(namedClip("fur"));
    stars = std::make_shared<BlastCartoonStarsEffect>();
    component = rt::create<ParticleComponent>(look, "sound.stars_caring_1");
    component->addEmitter(stars);
  }

  std::shared_ptr<rt::Clip> look;
  std::shared_ptr<BlastCartoonStarsEffect> stars;
  std::shared_ptr<ParticleComponent> component;
};

TEST_F(ParticleComponentTest, AnUnsetCoordinateIsTheLooksHalfSizeEachByItself) {
  struct Case {
    double x, y;
    double wantX, wantY;
  };
  // Marks a coordinate as not given. An ordinary negative number such as −5 does not count as
  // unset and is used as it stands.
  constexpr double D = ParticleComponent::DEFAULT_BURST;
  const Case cases[] = {{D, D, 100, 60}, {10, D, 10, 60}, {D, 20, 100, 20}, {-5, 7, -5, 7}};
  for (const auto& c : cases) {
    component->showParticles(c.x, c.y);
    EXPECT_DOUBLE_EQ(stars->x(), c.wantX) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(stars->y(), c.wantY) << c.x << ", " << c.y;
  }
  component->showParticles(10);
  EXPECT_DOUBLE_EQ(stars->x(), 10);
  EXPECT_DOUBLE_EQ(stars->y(), 60);
}

TEST_F(ParticleComponentTest, TheBurstGoesOnTopWithItsSoundAndStopsWhenItRunsEmpty) {
  // Makes the content 400 by 400 after construction. A size measured at the burst would put the
  // stars at 200, 200.
  look->addChild(filledRect(0, 0, 400, 400));
  component->showParticles();
  look->addChild(namedClip("later"));
  component->showParticles();
  EXPECT_EQ(look->getChildAt(look->numChildren() - 1)->className(), std::string("ParticleRenderer"))
      << "moved to the top again";
  EXPECT_DOUBLE_EQ(stars->x(), 100) << "measured at construction, not now";
  frames(1);
  int starts = 0;
  for (const auto& e : sound->events())
    starts += e.action == rt::RecordingBackend::Action::Start && e.key == "sound.stars_caring_1";
  EXPECT_EQ(starts, 2) << "the bursts' sounds overlap";

  // About 114 frames, any fraction being cut off. By then the last star has died, and the emitter
  // has to stop without a further call from the test.
  frames(static_cast<long>(1.9 / kFrame));
  EXPECT_TRUE(stars->particles().empty());
  EXPECT_FALSE(stars->running()) << "stopped on its empty event";
}

TEST_F(ParticleComponentTest, ABurstNeverOutlivesItsDroppedPet) {
  component->showParticles();
  ASSERT_TRUE(stars->running());
  // The test's own stars pointer keeps the effect alive, so it can still be asked whether it runs
  // once the component and the look are gone. No frame passes before the checks: letting go must
  // stop it at once.
  component.reset();
  look.reset();
  EXPECT_FALSE(stars->running());
  EXPECT_TRUE(stars->particles().empty());
  frames(5);
}

TEST_F(LookComponentsTest, ABurstBeforeAnyEmitterShowsNothing) {
  auto look = namedClip("sick");
  auto component = rt::create<ParticleComponent>(look, "sound.stars");
  component->showParticles();
  frames(1);
  EXPECT_EQ(look->numChildren(), 0);
  EXPECT_TRUE(sound->voices().empty());
}

}  // namespace

namespace {

TEST_F(LookComponentsTest, ALookWithoutAChildItNeedsIsAnErrorNamingBoth) {
  struct Case {
    const char* child;
    std::function<void(std::shared_ptr<rt::Clip>)> make;
  };
  const Case cases[] = {
      {"eyesClosed", [](auto look) { rt::create<BlinkingComponent>(look); }},
      {"eyelid",
       [](auto look) {
         // The horse blinker needs this child too. Without it the error would name eyesClosed and
         // the missing eyelid would never be reached.
         look->addChild(namedClip("eyesClosed"));
         rt::create<HorseBlinkingComponent>(look);
       }},
      {"tail", [](auto look) { rt::create<TailWaggingComponent>(look); }},
      {"head", [](auto look) { rt::create<TremorsComponent>(look); }},
      {"bark_0", [](auto look) { rt::create<BarkingComponent>(look); }},
      {"mouthHotspot", [](auto look) { rt::create<ThermoComponent>(look); }},
  };
  for (const auto& c : cases) {
    auto look = namedClip("character.dog_character_view");
    try {
      c.make(look);
      // Reached when the constructor did not throw. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.child << ": no error";
    } catch (const std::runtime_error& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("character.dog_character_view"), std::string::npos) << text;
      EXPECT_NE(text.find(std::string("no child \"") + c.child + "\""), std::string::npos) << text;
      EXPECT_NE(text.find("Component needs"), std::string::npos) << text;
    }
  }
}

}  // namespace
