/*
 * Drives the helicopter alone on the menu layer and checks its frames, flight, landing, ladder and
 * engine sound against the virtual clock. A call to moveTo starts a timed chain: the flight at 400
 * units a second, 0.7 s until the ladder starts, its frames 0.04 s apart, one more second, and
 * then the completed signal. A call to reset breaks that chain off and restores the resting scale,
 * so the tests use it between flights.
 */
#include "components/mapcomps/MovingHelicopter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MapStageTest.h"
#include "levels/LevelsEnum.h"

namespace {

class MovingHelicopterTest : public MapStageTest {
 protected:
  void SetUp() override {
    MapStageTest::SetUp();
    startStage(1024, 768);
    helicopter = rt::make<MovingHelicopter>();
    helicopter->setPosition(240, 700);
    layer(Displayer::MENU_LAYER)->addChild(helicopter);
  }
  std::shared_ptr<rt::Container> part(const char* name) const {
    return helicopter->view()->getChild<rt::Container>(name);
  }
  // Names of the visible children of a frame series.
  static std::vector<std::string> shown(const rt::Container& series) {
    std::vector<std::string> out;
    // Unnamed children are skipped, so an empty result means that no named frame is visible.
    for (const auto& c : series.children())
      if (c->visible() && !c->name().empty()) out.push_back(c->name());
    return out;
  }
  // Seconds from start (a host time) to completed; −1 when it never came.
  double completedAfter(double upTo, double start = -1) {
    double when = -1;
    // A negative start means now. A test that has already waited through part of a flight passes
    // the time of its moveTo, so the result covers the whole flight.
    if (start < 0) start = host->time();
    helicopter->completed.add(helicopter, [&] { when = host->time() - start; });
    waitFor(upTo);
    return when;
  }
  double engineVolume() const {
    return rt::SoundManager::getInstance()
        .group("sfx")
        ->getSound(SoundBootstrap::SOUND_HELICOPTER)
        ->volume();
  }

  std::shared_ptr<MovingHelicopter> helicopter;
};

TEST_F(MovingHelicopterTest, BuiltAsDrawnWithEveryFrameHiddenAndNoInput) {
  EXPECT_DOUBLE_EQ(helicopter->scaleX(), 0.75);
  EXPECT_DOUBLE_EQ(helicopter->scaleY(), 0.75);
  // Orientation -1 goes with a positive scaleX, because the horizontal scale is -0.75 times the
  // orientation.
  EXPECT_EQ(helicopter->orientation(), -1);
  EXPECT_FALSE(helicopter->mouseEnabled() || helicopter->mouseChildren());
  EXPECT_FALSE(part("cockpit")->visible());
  for (const char* series : {"tailRotor", "mainRotor", "ladder"})
    EXPECT_TRUE(shown(*part(series)).empty()) << series;
}

TEST_F(MovingHelicopterTest, RotorsTurnOneFrameEveryFiftiethOfASecondUntilReset) {
  helicopter->start();
  const std::vector<std::string> order = {"rotor_0", "rotor_1", "rotor_2", "rotor_3", "rotor_0"};
  for (const auto& expected : order) {
    for (const char* rotor : {"tailRotor", "mainRotor"})
      EXPECT_EQ(shown(*part(rotor)), std::vector<std::string>{expected}) << rotor;
    // Each wait of 0.05 s moves both rotors on by one frame. After rotor_3 the series wraps round
    // to rotor_0.
    waitFor(0.05);
  }
  helicopter->reset();
  // Resetting freezes the rotor on the frame it shows, so that frame is compared and not an empty
  // list.
  const auto still = shown(*part("mainRotor"));
  waitFor(0.3);
  EXPECT_EQ(shown(*part("mainRotor")), still);
}

TEST_F(MovingHelicopterTest, FlightFacesTheButtonAndLandsBesideItByType) {
  struct Case {
    const char* what;
    double fromX, fromY;
    // The facing set up before the flight. The orientation below is the one expected as soon as
    // moveTo returns.
    int facing;
    double x, y;
    const char* type;
    int orientation;
    double landX, landY;
  };
  // Care buttons are landed on 56 to the side and minigames 47, on the side the helicopter comes
  // to face away from, and 86 above: (496, 658) gives (552, 572). The height stops at 86, so a
  // button at y 150 gives 86 and not 64.
  const Case cases[] = {
      {"care button ahead", 240, 700, -1, 496, 658, LevelsEnum::TYPE_CARE_LEVEL, -1, 552, 572},
      {"minigame ahead", 240, 700, -1, 700, 400, LevelsEnum::TYPE_MINIGAME, -1, 747, 314},
      {"care button behind, high up", 900, 500, -1, 600, 150, LevelsEnum::TYPE_CARE_LEVEL, 1, 544,
       86},
      {"minigame behind a left-facing one", 400, 500, 1, 700, 300, LevelsEnum::TYPE_MINIGAME, -1,
       747, 214},
      {"straight below keeps the facing", 600, 300, -1, 600, 600, LevelsEnum::TYPE_CARE_LEVEL, -1,
       656, 514},
  };
  for (const auto& c : cases) {
    helicopter->setPosition(c.fromX, c.fromY);
    if (helicopter->orientation() != c.facing) {
      // Turns the helicopter by flying one unit the other way: facing 1 needs a target to the
      // left, facing -1 one to the right. The flight moves it, so the position is set again
      // afterwards.
      helicopter->moveTo(c.fromX - c.facing, c.fromY, LevelsEnum::TYPE_CARE_LEVEL);
      completedAfter(3);
      helicopter->reset();
      helicopter->setPosition(c.fromX, c.fromY);
    }
    ASSERT_EQ(helicopter->orientation(), c.facing) << c.what;
    // The time follows the distance to the button and not to the landing point. From (240, 700) to
    // (496, 658) that is about 259 units, or 0.65 s.
    const double t = std::hypot(c.x - c.fromX, c.y - c.fromY) / 400;
    const double start = host->time();
    helicopter->moveTo(c.x, c.y, c.type);
    EXPECT_EQ(helicopter->orientation(), c.orientation) << c.what;
    EXPECT_DOUBLE_EQ(helicopter->scaleX(), -0.75 * c.orientation) << c.what;
    waitUntil(start + t);
    EXPECT_NEAR(helicopter->x(), c.landX, 1e-9) << c.what;
    EXPECT_NEAR(helicopter->y(), c.landY, 1e-9) << c.what;
    const double when = completedAfter(3, start);
    // After arrival come 0.7 s, five ladder steps of 0.04 s and a last second, 1.9 s in all.
    EXPECT_NEAR(when, t + 0.7 + 0.04 * 5 + 1, kFrame) << c.what;
    EXPECT_DOUBLE_EQ(helicopter->scaleY(), 0.55) << c.what;
    // Landing shrinks the two axes differently, and the sign still carries the facing, which reset
    // keeps as well.
    EXPECT_DOUBLE_EQ(helicopter->scaleX(), -0.6 * c.orientation) << c.what;
    helicopter->reset();
    EXPECT_DOUBLE_EQ(helicopter->scaleY(), 0.75) << c.what;
    EXPECT_DOUBLE_EQ(helicopter->scaleX(), -0.75 * c.orientation) << c.what;
  }
}

TEST_F(MovingHelicopterTest, LadderUnrollsFrameByFrameAfterLandingAndTheCockpitStays) {
  helicopter->start();
  // About 0.65 s of flight plus 0.7 s, so the first ladder frame is due some 1.35 s after moveTo.
  const double ladderAt = host->time() + std::hypot(256, 42) / 400 + 0.7;
  helicopter->moveTo(496, 658, LevelsEnum::TYPE_CARE_LEVEL);
  waitUntil(ladderAt - kFrame);
  EXPECT_TRUE(shown(*part("ladder")).empty());
  EXPECT_FALSE(part("cockpit")->visible());
  waitUntil(ladderAt);
  EXPECT_EQ(shown(*part("ladder")), std::vector<std::string>{"ladder_0"});
  EXPECT_TRUE(part("cockpit")->visible());
  // The fifth frame, ladder_4, is due at 0.16 s, so one frame earlier ladder_3 must still be
  // showing.
  waitUntil(ladderAt + 0.04 * 4 - kFrame);
  EXPECT_EQ(shown(*part("ladder")), std::vector<std::string>{"ladder_3"});
  waitUntil(ladderAt + 0.04 * 5);
  EXPECT_EQ(shown(*part("ladder")), std::vector<std::string>{"ladder_5"});
  completedAfter(1.1);
  helicopter->reset();
  helicopter->start();
  EXPECT_TRUE(shown(*part("ladder")).empty());
  EXPECT_TRUE(part("cockpit")->visible());
}

TEST_F(MovingHelicopterTest, EngineRisesForTheFlightAndSettlesAsTheLadderComesDown) {
  helicopter->playSound();
  // A second call must not add another voice, or two engines would overlap.
  helicopter->playSound();
  host->runFrames(1);
  const auto voices = sound->voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].start.key, SoundBootstrap::SOUND_HELICOPTER);
  EXPECT_EQ(voices[0].start.loops, -1);
  EXPECT_DOUBLE_EQ(engineVolume(), 0.5);

  const double start = host->time();
  helicopter->moveTo(1000, 300, LevelsEnum::TYPE_MINIGAME);
  // The flight covers about 859 units in 2.15 s, so the ladder starts after roughly 2.85 s.
  const double ladderAt = start + std::hypot(760, 400) / 400 + 0.7;
  waitUntil(start + 0.5);
  EXPECT_DOUBLE_EQ(engineVolume(), 1);
  // The engine fades from 1 to 0.5 during the first half second of the ladder. The ladder's own
  // sound joins in the middle of that, at 0.25 s.
  waitUntil(ladderAt + 0.25 - kFrame);
  EXPECT_GT(engineVolume(), 0.5);
  EXPECT_LT(engineVolume(), 1);
  EXPECT_FALSE(sound->isHeard(SoundBootstrap::SOUND_LADDER));
  waitUntil(ladderAt + 0.25 + kFrame);
  EXPECT_TRUE(sound->isHeard(SoundBootstrap::SOUND_LADDER));
  waitUntil(ladderAt + 0.5 + kFrame);
  EXPECT_DOUBLE_EQ(engineVolume(), 0.5);
  helicopter->stopSound();
  host->runFrames(1);
  EXPECT_FALSE(sound->isHeard(SoundBootstrap::SOUND_HELICOPTER));
}

TEST_F(MovingHelicopterTest, ResetStopsTheFlightWhereItIsAndNothingCompletes) {
  helicopter->moveTo(1000, 300, LevelsEnum::TYPE_CARE_LEVEL);
  waitFor(0.5);
  helicopter->reset();
  const rt::Point stopped{helicopter->x(), helicopter->y()};
  // The whole chain would take about 4.05 s from moveTo. With the 0.5 s already flown, this wait
  // reaches 4.5 s, so a completion that was still pending would be caught.
  EXPECT_LT(completedAfter(4), 0);
  EXPECT_DOUBLE_EQ(helicopter->x(), stopped.x);
  EXPECT_DOUBLE_EQ(helicopter->y(), stopped.y);
  EXPECT_TRUE(shown(*part("ladder")).empty());
}

}  // namespace
