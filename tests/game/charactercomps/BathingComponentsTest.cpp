/*
 * Checks the parts of a pet that are soaped, showered, dried, wiped, thawed and freed from ice, by
 * calling the components as the tools would and reading the resulting clips, sounds and quest
 * reports. Bathing joins three components: one lays and pops bubbles, one holds the dirt and wet
 * spots, and a checker compares the two and marks dirt as washable. Finished steps arrive in the
 * pet's quest list, while steps that become undone arrive in the fixture's own list. Spots go into
 * the look before the component that collects them is created. Fades, bursts and sounds need
 * frames to run before they can be seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ConditionPet.h"
#include "components/charactercomps/DirtCheckerComponent.h"
#include "components/charactercomps/FrozenComponent.h"
#include "components/charactercomps/IcebergComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WipingComponent.h"
#include "data/QuestEnum.h"
#include "runtime/device/Random.h"

namespace {

using Quests = std::vector<std::string>;

// A sick look with fur to soap: "showerHotspot" a wide rectangle from (0, 0) to (600, 400).
class BathingTest : public ConditionTest {
 protected:
  // The base set-up has to come first, because it makes the pet whose look receives the fur.
  void SetUp() override {
    ConditionTest::SetUp();
    SetUpFur();
  }
  // Kept apart from SetUp() because makePet() starts again with a bare look; a test that remakes
  // the pet calls this again.
  void SetUpFur() {
    auto fur = namedClip("showerHotspot");
    fur->addChild(filledRect(0, 0, 600, 400));
    look()->addChild(fur);
  }
  // Call this after adding the spots a test needs. The checker is given the other two components,
  // so it is made last, and all three feed the one list of reopened quests.
  void makeBath() {
    showering = pet->add<ShoweringComponent>("component.bathing_component");
    wetting = pet->add<WettingComponent>("component.wetting_component");
    checker =
        pet->add<DirtCheckerComponent>("component.dirt_checker_component", showering, wetting);
    for (const auto& component :
         std::vector<std::shared_ptr<ConditionComponent>>{showering, wetting, checker})
      component->questFailed.add([this](const std::string& q) { reopened.push_back(q); });
  }
  // Lays a bubble with no jitter, the bubble sound picked by t.
  void lay(double x, double y, double t = 0.2) {
    // A bubble draws three numbers: x jitter, y jitter and the choice of sound. 0.5 is the middle
    // of the jitter range and so moves nothing; 0.2 picks "sound.soap_bubble" and 0.7 picks
    // "sound.soap_bubble_3".
    rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.5, t});
    rt::Point point = tool(x, y);
    showering->addBubble(point);
  }
  int starts(const std::string& key) const {
    int n = 0;
    for (const auto& e : sound->events())
      n += e.action == rt::RecordingBackend::Action::Start && e.key == key;
    return n;
  }

  std::shared_ptr<ShoweringComponent> showering;
  std::shared_ptr<WettingComponent> wetting;
  std::shared_ptr<DirtCheckerComponent> checker;
  Quests reopened;
};

TEST_F(BathingTest, ABubbleIsLaidOnlyOnTheFurAndAThirdOfItsHeightFromAnother) {
  makeBath();
  // The cases below follow from this height. With a height of 60, bubbles must be 20 apart: one
  // 19.5 from the first is refused and one 20.5 away is laid.
  const double h = rt::make<SoapBubble>()->height();
  ASSERT_GT(h, 30);
  rt::Point point = tool(100, 100);
  // A copy, because addBubble() changes the point it is given. tool(100, 100) is (100, 75);
  // doubled it is stage (200, 150), which is (100, 100) in the look at stage (100, 50).
  const rt::Point given = point;
  rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.5, 0.2});
  showering->addBubble(point);
  EXPECT_DOUBLE_EQ(point.x, given.x * 2) << "scaled in place";
  ASSERT_EQ(showering->getBubbles().size(), 1u);
  const auto first = showering->getBubbles()[0];
  EXPECT_EQ(first->parent(), look().get());
  EXPECT_DOUBLE_EQ(first->x(), 100);
  EXPECT_DOUBLE_EQ(first->y(), 90) << "starts 10 above";
  EXPECT_DOUBLE_EQ(first->alpha(), 0);
  EXPECT_EQ(reopened, Quests{QuestEnum::QUEST_NO_BUBBLES});
  // Sounds reach the recording when a frame runs, so one has to pass before the starts are
  // counted.
  frames(1);
  EXPECT_EQ(starts("sound.soap_bubble"), 1);
  waitFor(0.5);
  EXPECT_DOUBLE_EQ(first->y(), 100);
  EXPECT_DOUBLE_EQ(first->alpha(), 1);

  struct Case {
    double x, y;
    bool laid;
  };
  const Case cases[] = {{100 + h / 3 - 0.5, 100, false},  // too near the first
                        {700, 100, false},                // off the fur
                        {100, 100 + h / 3 + 0.5, true}};
  for (const auto& c : cases) {
    const auto before = showering->getBubbles().size();
    reopened.clear();
    // Another sound than the first bubble's, so that the count after the loop covers these three
    // tries alone.
    lay(c.x, c.y, 0.7);
    EXPECT_EQ(showering->getBubbles().size(), before + (c.laid ? 1 : 0)) << c.x << ", " << c.y;
    EXPECT_EQ(reopened.size(), c.laid ? 1u : 0u) << c.x << ", " << c.y;
  }
  frames(1);
  EXPECT_EQ(starts("sound.soap_bubble_3"), 1) << "refused bubbles play nothing";
}

TEST_F(BathingTest, BubblesJitterByASixthOfTheirHeightAndNoSoundStartsOverAnother) {
  makeBath();
  // Five seconds outlasts the test, so the later bubbles are laid while the first sound is still
  // playing.
  sound->setLength("sound.soap_bubble", 5);
  const double h = rt::make<SoapBubble>()->height();
  rt::setRandomSequence(rt::RandomStream::Looks, {0, 0.999999, 0.2});
  rt::Point point = tool(100, 100);
  showering->addBubble(point);
  EXPECT_NEAR(showering->getBubbles()[0]->x(), 100 - h / 6, 1e-9);
  // The tolerance is wider than for x because 0.999999 stops just short of the full jitter: a
  // height of 60 misses it by 0.00002. The 10 is the height a new bubble drops from.
  EXPECT_NEAR(showering->getBubbles()[0]->y(), 100 + h / 6 - 10, 1e-4);
  frames(1);
  lay(300, 300);
  lay(400, 300);
  frames(1);
  EXPECT_EQ(showering->getBubbles().size(), 3u);
  EXPECT_EQ(starts("sound.soap_bubble"), 1) << "the first bubble's sound still plays";
}

TEST_F(BathingTest, RinsingTheLastBubbleReportsEveryTimeTheListEmpties) {
  makeBath();
  lay(100, 100);
  lay(300, 100);
  // A copy of the list, since clearBubbles() shortens the component's own. It also keeps the
  // popped bubbles alive for the checks on them.
  std::vector<std::shared_ptr<SoapBubble>> laid = showering->getBubbles();
  showering->clearBubbles(*hotspotAt(100, 100, 10));
  EXPECT_EQ(showering->getBubbles().size(), 1u);
  EXPECT_TRUE(pet->quests.empty());
  showering->clearBubbles(*hotspotAt(300, 100, 10));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_NO_BUBBLES});
  // The report came at once, but the bubbles need this time to shrink and leave the look.
  waitFor(0.5);
  EXPECT_EQ(laid[0]->parent(), nullptr) << "popped bubbles leave the look";
  EXPECT_DOUBLE_EQ(laid[1]->scaleX(), 0);

  // The same quest name serves both ways: a new bubble reopens it through questFailed, and
  // emptying the list reports it done again.
  reopened.clear();
  lay(200, 200);
  EXPECT_EQ(reopened, Quests{QuestEnum::QUEST_NO_BUBBLES});
  showering->clearBubbles(*hotspotAt(500, 350));
  EXPECT_EQ(pet->quests.size(), 1u) << "the water missed it";
  showering->clearBubbles(*hotspotAt(200, 200, 10));
  EXPECT_EQ(pet->quests, (Quests{QuestEnum::QUEST_NO_BUBBLES, QuestEnum::QUEST_NO_BUBBLES}));
}

TEST_F(BathingTest, DirtIsSoapedByABubbleNearerThanHalfItsLargerSide) {
  // A 40-wide spot: soaped by a bubble nearer than 20, in the same parent or across the stage.
  addSpot("dirt_0", 100, 100);
  addSpot("dirt_1", 300, 100);
  auto head = addPart("head");
  head->setPosition(400, 200);
  head->setScale(2);
  auto deep = roundSpot("deep", 10, 10, 10);  // 20 wide in the head: half is 10 head units
  head->addChild(deep);
  showering = pet->add<ShoweringComponent>("component.bathing_component");
  // The order of this list is the order of getDirtiness(), so dirt[2] below is the deep spot.
  wetting =
      pet->add<WettingComponent>("component.wetting_component",
                                 WettingComponent::Spots{look()->getChildByName("dirt_0"),
                                                         look()->getChildByName("dirt_1"), deep},
                                 WettingComponent::Spots{});
  checker = pet->add<DirtCheckerComponent>("component.dirt_checker_component", showering, wetting);
  EXPECT_FALSE(checker->isSoapAndDirt()) << "before the first check";
  // The limit is half of 40, so 19.9 soaps the first spot and 20.1 just misses the second.
  lay(100 + 19.9, 100);
  lay(300 + 20.1, 100);
  // The deep spot lies at 400 + 2 * 10 = 420 in the look. The bubble is 19.8 look units away,
  // which is 9.9 in the head and inside the limit of 10; measuring in look units against that 10
  // would refuse it.
  lay(420 + 2 * 9.9, 220);  // 9.9 head units from the deep spot
  waitFor(0.5);             // the bubbles settle in their places
  checker->checkDirt();
  auto& dirt = wetting->getDirtiness();
  EXPECT_TRUE(dirt[0].isWashable);
  EXPECT_FALSE(dirt[1].isWashable);
  EXPECT_TRUE(dirt[2].isWashable) << "compared in the spot's own parent";
  EXPECT_TRUE(pet->quests.empty());
  EXPECT_FALSE(checker->isSoapAndDirt());

  // 50 from dirt_1, so this one soaps nothing; the next, 10 away, does.
  lay(300, 150);
  lay(300, 110);
  waitFor(0.5);
  // Two checks in a row give two reports: the checker repeats itself on each call while all dirt
  // is soaped.
  checker->checkDirt();
  checker->checkDirt();
  EXPECT_EQ(pet->quests, (Quests{QuestEnum::QUEST_BUBBLES, QuestEnum::QUEST_BUBBLES}));
  EXPECT_TRUE(checker->isSoapAndDirt());
  dirt[1].clip->setAlpha(0);
  EXPECT_FALSE(checker->isSoapAndDirt()) << "a spot at alpha 0";
}

TEST_F(BathingTest, ThePetWithoutDirtIsSoapedAtOnceAndNeverReportsWashedDirt) {
  makeBath();
  checker->checkDirt();
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_BUBBLES});
  EXPECT_FALSE(checker->isSoapAndDirt());
  // The water covers the fur, but there was no dirt to wash. An empty list must not count as dirt
  // washed away, so the one report stays the soaping.
  wetting->doWash(*hotspotAt(300, 200, 300));
  EXPECT_EQ(pet->quests.size(), 1u);
  EXPECT_FALSE(wetting->getDirtComplete());
}

TEST_F(BathingTest, TheShowerWashesSoapedDirtOnlyUnlessNoSoapIsNeeded) {
  for (const bool noSoap : {false, true}) {
    // Each round needs a new pet, because the first round washes a spot away and leaves its
    // reports behind.
    makePet();
    SetUpFur();
    auto soaped = addSpot("dirt_0", 100, 100);
    auto plain = addSpot("dirt_1", 300, 100);
    makeBath();
    wetting->noSoapNeeded = noSoap;
    // The check follows without a wait, while the bubble is still 10 above its place. That is
    // within the 20 the spot allows, so dirt_0 is soaped and dirt_1 is not.
    lay(100, 100);
    checker->checkDirt();
    // Reaches from x 50 to 350, over both spots, so that the soap alone decides which of them
    // goes.
    const auto water = hotspotAt(200, 100, 150);
    wetting->doWash(*water);
    EXPECT_EQ(wetting->getDirtiness().size(), noSoap ? 0u : 1u) << noSoap;
    EXPECT_EQ(pet->quests, noSoap ? (Quests{QuestEnum::QUEST_DIRT}) : Quests{}) << noSoap;
    EXPECT_EQ(wetting->getDirtComplete(), noSoap);
    // The washed spot leaves the list at once, its burst follows within 0.3 s, and its clip is
    // gone from the look by 0.55 s.
    waitFor(0.3);
    EXPECT_EQ(pet->bursts.size(), noSoap ? 2u : 1u) << noSoap;
    EXPECT_EQ(pet->bursts[0], std::make_pair(100.0, 100.0));
    waitFor(0.25);
    EXPECT_EQ(soaped->parent(), nullptr) << noSoap << ": faded and removed";
    EXPECT_EQ(plain->parent() == nullptr, noSoap);
    wetting->doWash(*water);
    EXPECT_EQ(pet->quests.size(), noSoap ? 1u : 0u) << "reported once";
  }
}

class WetFurTest : public BathingTest {
 protected:
  void SetUp() override {
    BathingTest::SetUp();
    wet = addSpot("wetness_0", 200, 200, 30);
    makeBath();
  }
  // No frame passes between the calls: drying goes by the number of wipes, not by time.
  void wipe(int times) {
    for (int i = 0; i < times; ++i)
      wetting->doWipe(tool(200, 200));
  }

  std::shared_ptr<rt::Clip> wet;
};

TEST_F(WetFurTest, TheTowelStartsTheFadeOnTheSeventhFrameAndReportsWhenAllAreClear) {
  EXPECT_DOUBLE_EQ(wet->alpha(), 0) << "collected wetness starts dry";
  wetting->doWipe(tool(200, 200));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_WET}) << "never showered: clear at once";
  EXPECT_DOUBLE_EQ(wet->alpha(), 0) << "rubbing a dry spot takes it no lower";

  // Wets the spot by hand and clears both lists, so that what follows is counted from a fully wet
  // start.
  wet->setAlpha(1);
  reopened.clear();
  pet->quests.clear();
  const auto water = hotspotAt(200, 200, 10);
  wetting->doWash(*water);
  EXPECT_TRUE(reopened.empty()) << "already fully wet";
  wipe(6);
  // Each wipe takes 0.08 off: 1 - 6 * 0.08 = 0.52 and nothing has started yet. The seventh reaches
  // 0.44, which sets off the fade, the burst and the report.
  EXPECT_NEAR(wet->alpha(), 0.52, 1e-9);
  EXPECT_TRUE(pet->quests.empty());
  EXPECT_TRUE(pet->bursts.empty());
  wipe(1);
  EXPECT_NEAR(wet->alpha(), 0.44, 1e-9);
  EXPECT_EQ(pet->bursts, (std::vector<std::pair<double, double>>{{200, 200}}));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_WET}) << "fading counts as clear";
  EXPECT_TRUE(wetting->getWetComplete());
  wetting->doWipe(tool(500, 500));
  EXPECT_EQ(pet->quests.size(), 2u) << "on every call while clear, touching or not";

  // The shower over the drying spot wets it again.
  wetting->doWash(*water);
  // The wash has to stop the running fade as well as raise the alpha, or the fade would go on to
  // dry and hide the spot. Another seven wipes are then needed.
  EXPECT_EQ(reopened, Quests{QuestEnum::QUEST_WET});
  EXPECT_FALSE(wetting->getWetComplete());
  waitFor(0.5);
  EXPECT_DOUBLE_EQ(wet->alpha(), 1);
  EXPECT_TRUE(wet->visible());
  wipe(6);
  EXPECT_FALSE(wetting->getWetComplete());
  wipe(1);
  EXPECT_TRUE(wetting->getWetComplete());
}

TEST_F(WetFurTest, FurRubbedWhileDryIsWettedFromZeroNotFromBelowIt) {
  // Ten wipes of 0.08 would reach -0.8 if the alpha were not held at 0.
  wipe(10);
  EXPECT_DOUBLE_EQ(wet->alpha(), 0);
  wetting->doWash(*hotspotAt(200, 200, 10));
  // Half way, a rise from 0 stands at about 0.71. One that began at -0.8 would stand at about 0.47
  // and fail.
  waitFor(0.25);
  // Sine out from 0 to 1, half way through the 0.5 s.
  EXPECT_NEAR(wet->alpha(), std::sin(std::numbers::pi / 4), 0.02);
}

TEST_F(WetFurTest, TheWipeSoundWaitsPausedSoundsOnAHitAndPausesOnRequest) {
  // The test makes three hits in all, which bring the spot down to 0.76, so no fade starts during
  // it.
  wet->setAlpha(1);
  wipe(1);
  frames(1);
  EXPECT_TRUE(sound->voices().empty()) << "no key given yet";

  // Giving the key readies the sound but leaves it paused; the first hit is what lets it be heard.
  wetting->setWipeSoundString("sound.wipe");
  EXPECT_EQ(wetting->wipeSoundString(), "sound.wipe");
  const auto wipeSound = rt::SoundManager::getInstance().getSound("sound.wipe");
  EXPECT_TRUE(wipeSound->isPaused());
  frames(1);
  EXPECT_FALSE(sound->isHeard("sound.wipe"));
  wetting->doWipe(tool(500, 500));
  frames(1);
  EXPECT_FALSE(sound->isHeard("sound.wipe")) << "a miss sounds nothing";
  wipe(1);
  frames(1);
  EXPECT_TRUE(sound->isHeard("sound.wipe"));
  wetting->pauseSound();
  frames(1);
  EXPECT_FALSE(sound->isHeard("sound.wipe"));

  // Stopping ends the voice, unlike the pause above, so the next hit cannot resume it and has to
  // start a new one.
  wipeSound->stop();
  wipe(1);
  frames(1);
  // Must hold before the first voice is read, since the index below is not checked.
  ASSERT_EQ(sound->voices().size(), 1u);
  EXPECT_DOUBLE_EQ(sound->voices()[0].start.loops, -1);
  EXPECT_DOUBLE_EQ(wipeSound->volume(), 3) << "started again at the towel's volume";
}

TEST_F(ConditionTest, EyeRheumIsWipedLikeFurAndEachSpotReportsItsIdOnce) {
  // The spots reach from 185 to 215 and from 225 to 255, so a wipe at 200 touches the first alone.
  addSpot("eyeRheum_0", 200, 100, 15)->setAlpha(1);
  addSpot("eyeRheum_1", 240, 100, 15)->setAlpha(1);
  auto wiping = pet->add<WipingComponent>("component.eye_wipe_component");
  std::vector<std::string> unlocked;
  wiping->unlockDone.add([&](const std::string& id) { unlocked.push_back(id); });
  EXPECT_TRUE(rt::SoundManager::getInstance().getSound("sound.wipe")->isPaused());
  // One wipe more than the seven that clear a spot, to show that the extra one does not report the
  // id again.
  for (int f = 0; f < 8; ++f)
    wiping->doWipe(tool(200, 100));
  EXPECT_EQ(unlocked, std::vector<std::string>{"rheum_0"});
  EXPECT_TRUE(pet->quests.empty());
  frames(1);
  EXPECT_TRUE(sound->isHeard("sound.wipe"));
  EXPECT_DOUBLE_EQ(rt::SoundManager::getInstance().getSound("sound.wipe")->volume(), 1);
  wiping->pauseSound();
  for (int f = 0; f < 7; ++f)
    wiping->doWipe(tool(240, 100));
  EXPECT_EQ(unlocked, (std::vector<std::string>{"rheum_0", "rheum_1"}));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_EYE_WIPE});
  EXPECT_TRUE(wiping->getComplete());
  // Touches neither spot, yet the quest is reported again because everything is already clear.
  wiping->doWipe(tool(600, 600));
  EXPECT_EQ(pet->quests.size(), 2u);
}

TEST_F(ConditionTest, TheFrostMeltsAwayOnTheSeventeenthBlowerFrame) {
  addSpot("frostHotspot", 200, 200, 100);
  auto frost = addPart("frost");
  auto ice = addPart("iceberg");
  auto frozen = pet->add<FrozenComponent>("component.frost_component");
  // ASSERT ends the test at the first frame that fails, and the printed number names that frame.
  for (int f = 1; f <= 16; ++f) {
    frozen->doWipe(tool(200, 200));
    ASSERT_GT(frost->alpha(), 0.15) << f;
  }
  // 16 steps of 0.05 leave 1 - 0.8 = 0.2. The seventeenth takes both clips straight to 0 instead
  // of to 0.15.
  EXPECT_NEAR(ice->alpha(), 0.2, 1e-9);
  EXPECT_TRUE(pet->quests.empty());
  frozen->doWipe(tool(200, 200));
  EXPECT_DOUBLE_EQ(frost->alpha(), 0);
  EXPECT_DOUBLE_EQ(ice->alpha(), 0);
  EXPECT_TRUE(frost->visible());
  EXPECT_TRUE(ice->visible());
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_FROST});
  // One call misses and one hits; both report, which makes three with the frame that melted the
  // frost.
  frozen->doWipe(tool(700, 700));
  frozen->doWipe(tool(200, 200));
  EXPECT_EQ(pet->quests.size(), 3u) << "every later frame, over the frost or not";
  EXPECT_DOUBLE_EQ(frost->alpha(), 0);
}

TEST_F(ConditionTest, TheIceBreaksInThreeSwingsAndTheCrackShowsOnTheNextFrame) {
  auto iceberg = addPart("iceberg");
  for (const char* name : {"ice_0", "ice_1", "ice_2", "ice_3"})
    iceberg->addChild(namedClip(name));
  addSpot("iceHotspot", 300, 300, 60);
  addPart("iceTutHotspot");
  auto ice = pet->add<IcebergComponent>("component.iceberg_component");
  EXPECT_FALSE(ice->getPoint()->visible());
  // Joins the names of all visible pictures, so a match with one name also proves that the others
  // are hidden.
  auto shown = [&] {
    std::string out;
    for (const auto& child : iceberg->children())
      if (child->visible()) out += child->name();
    return out;
  };
  EXPECT_EQ(shown(), "ice_0");
  const auto hammer = hotspotAt(300, 300);
  struct Swing {
    bool onIce, canBreak, answer;
    const char* after;
  };
  // The first two swings are refused, one off the ice and one without permission to break, and use
  // up none of the three that count. The last finds the ice broken: it answers false and adds no
  // second report.
  const Swing swings[] = {{false, true, false, "ice_0"}, {true, false, false, "ice_0"},
                          {true, true, true, "ice_1"},   {true, true, true, "ice_2"},
                          {true, true, true, "ice_3"},   {true, true, false, "ice_3"}};
  for (const auto& s : swings) {
    // The answer is given at once, while the new picture is checked after one frame.
    EXPECT_EQ(ice->breakIce(s.onIce ? *hammer : *hotspotAt(800, 800), s.canBreak), s.answer)
        << s.after;
    frames(1);
    EXPECT_EQ(shown(), s.after);
  }
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_ICEBERG});
  EXPECT_TRUE(ice->getComplete());
}

}  // namespace
