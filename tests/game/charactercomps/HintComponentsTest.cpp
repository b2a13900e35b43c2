/*
 * Checks the hints that lead a player through a pet's quests: which quest and hand position a tool
 * answers with, and how the circles of the current quest pulse. The quest is named through the
 * helper, frames are run, and the circles' visibility, scale and alpha are read back. Reports
 * dispatched on the spots component's signal reach the helper, which retires the circles carrying
 * that id. A pulse advances only through the pet's update, so nothing changes until the host runs
 * a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameStageTest.h"
#include "HintPet.h"

namespace {

// One frame in seconds, used to turn frame counts into times and to set tolerances.
constexpr double kFrame = 1.0 / 60;

// A pet on a 1536 x 1152 stage, so a design unit is 1.5 stage pixels; the pet's update runs once
// a frame after the clock, as the care stage runs it.
class HintComponentsTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1536, 1152);
    pet = rt::create<HintPet>(HintPet::view());
    host->stage()->addChild(pet);
    // The step captures the fixture and not the pet, so after a test puts another pet in the
    // member, that one is updated from the next frame on.
    host->addFrameStep([this](double dt) { pet->update(dt); });
  }

  bool shown(const std::string& name) const { return pet->circle(name)->visible(); }
  std::shared_ptr<rt::Sound> circlesSound() const {
    return rt::SoundManager::getInstance().getSound("sound.circles");
  }
  // The times at which the circle started a pulse (shown, at scale 0) within the seconds.
  std::vector<double> pulseStarts(const std::string& name, double seconds) {
    // Runs the frames itself, so calling it moves time on, and the times count from the call. The
    // exact comparison with 0 works because a pulse spends its first frame at scale 0; in later
    // frames it has grown. Times are computed from the frame number, so rounding errors do not add
    // up.
    std::vector<double> starts;
    for (long f = 1; static_cast<double>(f) * kFrame <= seconds; ++f) {
      host->runFrames(1);
      const auto c = pet->circle(name);
      if (c->visible() && c->scaleX() == 0) starts.push_back(static_cast<double>(f) * kFrame);
    }
    return starts;
  }

  std::shared_ptr<HintPet> pet;
};

// HintPet binds the shower tool twice, first to QUEST_DIRT and then to QUEST_NO_BUBBLES, and the
// later binding wins.
TEST_F(HintComponentsTest, ToolsAnswerTheirLastBoundQuestAndUnboundToolsNone) {
  struct Case {
    const char* tool;
    std::optional<std::string> quest;
  };
  const Case cases[] = {{"tools.shower_tool", QuestEnum::QUEST_NO_BUBBLES},
                        {"tools.thermo_tool", QuestEnum::QUEST_THERMO},
                        {"tools.clothes_tool", std::nullopt},
                        {"tools.accesories_tool", std::nullopt},
                        {"tools.hammer_tool", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(pet->tutorial->getQuest(c.tool), c.quest) << c.tool;

  // Checking a tool that has no quest must be harmless and false, even when another quest is
  // complete.
  pet->completeQuest(QuestEnum::QUEST_NO_BUBBLES);
  EXPECT_TRUE(pet->checkQuest(pet->tutorial->getQuest("tools.shower_tool")));
  EXPECT_FALSE(pet->checkQuest(pet->tutorial->getQuest("tools.clothes_tool")));
}

TEST_F(HintComponentsTest, TheHandTargetIsAnsweredInDesignUnitsWhereverItIsNested) {
  pet->setPosition(30, 60);
  pet->sick()->setPosition(200, 100);
  pet->sick()->setScale(2);
  const auto head = pet->sick()->getChild<rt::Clip>("head");
  head->setPosition(10, 20);
  head->setScale(0.5);
  const auto mouth = head->getChildByName("mouthTutHotspot");
  mouth->setPosition(40, 60);
  // Stage (290, 260): 30 + 200 + 2 × (10 + 0.5 × 40), 60 + 100 + 2 × (20 + 0.5 × 60).
  auto point = pet->tutorial->getPoint("tools.thermo_tool");
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 290 / 1.5, 1e-9);
  EXPECT_NEAR(point->y, 260 / 1.5, 1e-9);

  // With the mouth at its parent's origin the stage point is 30 + 200 + 2 × 10 = 250 and 60 + 100
  // + 2 × 20 = 200. The second answer shows that the position is worked out at each request and
  // not kept from the first.
  mouth->setPosition(0, 0);
  point = pet->tutorial->getPoint("tools.thermo_tool");
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 250 / 1.5, 1e-9);
  EXPECT_NEAR(point->y, 200 / 1.5, 1e-9);

  EXPECT_FALSE(pet->tutorial->getPoint("tools.seringe_tool")) << "a quest without a point clip";
  EXPECT_FALSE(pet->tutorial->getPoint("tools.clothes_tool")) << "a tool never bound";
}

TEST_F(HintComponentsTest, TheCirclesOfTheCurrentQuestPulseTogetherAndOthersStayHidden) {
  host->runFrames(30);
  for (const char* name : {"wound_0", "wound_1", "eye_l", "eye_r", "lock"})
    EXPECT_FALSE(shown(name)) << name << " before any quest is named";

  // Two circles are registered for this quest, so it can show that they run in step.
  pet->helper->setCurrentHelperID(QuestEnum::QUEST_INJECTION);
  host->runFrames(1);
  for (const char* name : {"wound_0", "wound_1"}) {
    const auto c = pet->circle(name);
    EXPECT_TRUE(c->visible()) << name;
    EXPECT_DOUBLE_EQ(c->alpha(), 1) << name;
    EXPECT_DOUBLE_EQ(c->scaleX(), 0) << name;
  }
  // Growth takes one second. At this point a single frame changes the scale by about 0.01, which
  // is why the check allows that much.
  host->wait(0.25);
  // Sine-in growth: a quarter of the way in it has grown 1 − cos(π/8).
  EXPECT_NEAR(pet->circle("wound_0")->scaleX(), 0.0761, 0.01);
  EXPECT_DOUBLE_EQ(pet->circle("wound_0")->scaleX(), pet->circle("wound_1")->scaleX());
  EXPECT_DOUBLE_EQ(pet->circle("wound_0")->alpha(), 1) << "the fade waits half a second";
  // This brings the pulse to about 0.75 s, halfway through the fade that began at 0.5 s, so alpha
  // must be strictly between 0 and 1.
  host->wait(0.5);
  EXPECT_GT(pet->circle("wound_0")->alpha(), 0);
  EXPECT_LT(pet->circle("wound_0")->alpha(), 1);
  for (const char* name : {"eye_l", "eye_r", "lock"})
    EXPECT_FALSE(shown(name)) << name;
}

TEST_F(HintComponentsTest, EachPulseStartsOnlyAfterTheLastOneHasGrown) {
  pet->helper->setCurrentHelperID(QuestEnum::QUEST_INJECTION);
  // Pulses start about 0, 1, 2 and 3 seconds in, so 3.5 s holds exactly four and ends well away
  // from a fifth.
  const auto starts = pulseStarts("wound_0", 3.5);
  ASSERT_EQ(starts.size(), 4u);
  for (std::size_t i = 1; i < starts.size(); ++i)
    EXPECT_NEAR(starts[i] - starts[i - 1], 1.0, 2 * kFrame) << i;
}

// Naming another quest in mid-pulse does not cut the pulse short. The new quest's circles wait
// until the old ones have finished, and with QUEST_NONE nothing follows.
TEST_F(HintComponentsTest, ARunningPulsePlaysToItsEndWhateverQuestIsNamedNext) {
  struct Case {
    const char* next;
    const char* nextCircle;  // none: no circle may pulse afterwards
  };
  const Case cases[] = {{QuestEnum::QUEST_EYE_DROPS, "eye_l"}, {QuestEnum::QUEST_NONE, nullptr}};
  for (const auto& c : cases) {
    // Each case needs a helper without a pulse or quest left from the one before. This pet is not
    // put on the stage, but the frame step updates it all the same.
    pet = rt::create<HintPet>(HintPet::view());
    pet->helper->setCurrentHelperID(QuestEnum::QUEST_INJECTION);
    host->wait(0.5);
    pet->helper->setCurrentHelperID(c.next);
    // About 30 frames are left of the pulse; the limit of 60 ends the loop if the circle never
    // reaches full size, and the ASSERT after it then stops the test.
    for (int f = 0; f < 60 && pet->circle("wound_0")->scaleX() < 1; ++f) {
      EXPECT_FALSE(shown("eye_l")) << c.next << " while the wounds pulse";
      host->runFrames(1);
    }
    ASSERT_DOUBLE_EQ(pet->circle("wound_0")->scaleX(), 1) << c.next << ": grown to the end";
    // A circle at full size is still waiting to be hidden. The next frame hides it and, if a quest
    // follows, starts that quest's circles.
    host->runFrames(1);
    EXPECT_FALSE(shown("wound_0")) << c.next << ": faded out and hidden";
    EXPECT_FALSE(shown("wound_1")) << c.next;
    if (c.nextCircle) {
      EXPECT_TRUE(shown(c.nextCircle)) << c.next;
      EXPECT_TRUE(shown("eye_r")) << c.next;
    }
    // This also lets 2.5 s go by, so the check for QUEST_NONE below looks at circles that have had
    // time to appear.
    const auto later = pulseStarts("wound_0", 2.5);
    EXPECT_TRUE(later.empty()) << c.next << ": the wounds never pulse again";
    if (!c.nextCircle) {
      for (const char* name : {"eye_l", "eye_r", "lock"})
        EXPECT_FALSE(shown(name)) << name;
    }
  }
}

TEST_F(HintComponentsTest, ASpotReportRetiresEveryCircleWithItsIdEvenMidPulse) {
  pet->helper->setCurrentHelperID(QuestEnum::QUEST_EYE_DROPS);
  host->wait(0.2);
  // Both eye circles carry the id eyeHotspot, so one report retires the pair. No circle has the id
  // rheum_3, and that report must change nothing.
  pet->spots->unlockDone.dispatch("eyeHotspot");
  pet->spots->unlockDone.dispatch("rheum_3");
  // 0.2 s had passed before the report, so this reaches 1.1 s, just beyond the end of a one second
  // pulse.
  host->wait(0.9);
  EXPECT_FALSE(shown("eye_l")) << "the running pulse fades out";
  EXPECT_FALSE(shown("eye_r"));
  EXPECT_TRUE(pulseStarts("eye_l", 2).empty());
  EXPECT_TRUE(pulseStarts("eye_r", 0.1).empty());

  // Here the report comes before the quest is named, so the circle is retired without ever having
  // pulsed.
  pet->spots->unlockDone.dispatch("wound_0");
  pet->helper->setCurrentHelperID(QuestEnum::QUEST_INJECTION);
  host->runFrames(1);
  EXPECT_FALSE(shown("wound_0"));
  EXPECT_TRUE(shown("wound_1")) << "an id marks its own circles only";
}

TEST_F(HintComponentsTest, TheHelpSoundIsNeverHeardAndPausesWhenTheLastCircleIsDone) {
  const auto circles = circlesSound();
  ASSERT_NE(circles, nullptr);
  EXPECT_TRUE(circles->isPaused());
  pet->helper->setCurrentHelperID(QuestEnum::QUEST_INJECTION);
  // 90 frames are 1.5 s, enough for one whole pulse and the start of the next, so neither may wake
  // the sound.
  for (int f = 0; f < 90; ++f) {
    host->runFrames(1);
    ASSERT_FALSE(sound->isHeard("sound.circles")) << "frame " << f;
  }

  // Something else wakes it; only the last circle's report puts it to sleep again.
  circles->resume();
  host->runFrames(1);
  ASSERT_TRUE(sound->isHeard("sound.circles"));
  ASSERT_EQ(sound->voices().size(), 1u);
  EXPECT_EQ(sound->voices()[0].start.loops, -1) << "it loops for ever";
  // These three ids retire four of the five circles, as eyeHotspot covers two. The lock remains,
  // and one open circle is enough to keep the sound going.
  for (const char* id : {"wound_0", "wound_1", "eyeHotspot"}) {
    pet->spots->unlockDone.dispatch(id);
    host->runFrames(1);
    EXPECT_TRUE(sound->isHeard("sound.circles")) << "after " << id;
  }
  // Retiring does not depend on the current quest: the lock belongs to QUEST_CAGE, which was never
  // named here, and its report still counts as the last.
  pet->spots->unlockDone.dispatch("lockHotspot_0");
  host->runFrames(1);
  EXPECT_FALSE(sound->isHeard("sound.circles"));
  EXPECT_TRUE(circles->isPaused());
}

}  // namespace
