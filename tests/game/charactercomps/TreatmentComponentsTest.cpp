/*
 * Holds tools over the marked spots of a test pet and checks the answers, the signals, the bursts
 * and the quests that follow. Spots and parts are put on the look first and the component is added
 * after them; a tool call then answers with a point, or with nothing when it has no effect.
 * Effects that take time are checked on both sides of their moment by waiting a little less and
 * then a little more. The pet collects bursts and quests in lists, which show the order and how
 * often something was reported.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ConditionPet.h"
#include "components/charactercomps/BruiseComponent.h"
#include "components/charactercomps/EyeDropsComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/PoopComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "data/QuestEnum.h"

namespace {

using TreatmentComponentsTest = ConditionTest;
using Answer = ToolContact::Answer;
using Quests = std::vector<std::string>;

// Two empty answers agree. The first check is fatal and so leaves the helper when just one side is
// empty, which keeps the lines below from reading an empty optional.
void expectAnswer(const Answer& got, const Answer& want, const std::string& what) {
  ASSERT_EQ(got.has_value(), want.has_value()) << what;
  if (!want) return;
  EXPECT_DOUBLE_EQ(got->x, want->x) << what;
  EXPECT_DOUBLE_EQ(got->y, want->y) << what;
}

TEST_F(TreatmentComponentsTest, EachSyringeUseTreatsTheFirstWoundUnderItOnly) {
  // Two overlapping wounds, and a third apart.
  addSpot("wound_0", 200, 100);
  // Its centre is 10 from that of wound_0, so a tool at 205 touches both. The one added first is
  // treated first.
  addSpot("wound_1", 210, 100);
  addSpot("wound_2", 400, 300);
  auto injection = pet->add<InjectionComponent>("component.injection_component");
  std::vector<std::string> done;
  injection->injectionDone.add([&](const std::string& id) { done.push_back(id); });

  struct Step {
    // Whether the syringe is armed again before this use. Treating a wound uses up the arming but
    // a miss does not: the second row works after a miss, and the seventh works after a reset that
    // found only treated wounds.
    bool reset;
    rt::Point at;
    // The answer comes from the wound's place and not from the tool's: half of it plus 50, 25. A
    // tool at 205, 100 gets 150, 75 for the wound at 200 and 155, 75 for the one at 210.
    Answer answer;
  };
  const Step steps[] = {
      {false, tool(500, 500), std::nullopt},  // nothing under the syringe
      {false, tool(205, 100), rt::Point{150, 75}},
      {false, tool(205, 100), std::nullopt},  // the same use again
      {true, tool(205, 100), rt::Point{155, 75}},
      {false, tool(400, 300), std::nullopt},  // armed only by a reset
      {true, tool(205, 100), std::nullopt},   // both there are treated
      {false, tool(400, 300), rt::Point{250, 175}},
      {true, tool(400, 300), std::nullopt},  // every wound treated
  };
  int i = 0;
  for (const auto& s : steps) {
    if (s.reset) injection->reset();
    expectAnswer(injection->doInjection(s.at), s.answer, "step " + std::to_string(i++));
  }
  EXPECT_EQ(done, (std::vector<std::string>{"wound_0", "wound_1", "wound_2"}));
  // Three wounds make one quest, reported when the last of them is treated.
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_INJECTION});
}

TEST_F(TreatmentComponentsTest, ATreatedWoundFadesButStaysVisibleAndBurstsAfterSixTenths) {
  auto wound = addSpot("wound_0", 200, 100);
  auto injection = pet->add<InjectionComponent>("component.injection_component");
  ASSERT_TRUE(injection->doInjection(tool(200, 100)));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_INJECTION}) << "the last wound reports at once";
  waitFor(0.5);
  EXPECT_DOUBLE_EQ(wound->alpha(), 0);
  // A faded wound is transparent but not hidden, unlike an infection spot, which is hidden at the
  // end of its fade. Code that asks for visibility still finds it.
  EXPECT_TRUE(wound->visible());
  EXPECT_TRUE(pet->bursts.empty());
  waitFor(0.1);
  ASSERT_EQ(pet->bursts.size(), 1u);
  EXPECT_EQ(pet->bursts[0], std::make_pair(200.0, 100.0));
}

TEST_F(TreatmentComponentsTest, TheThermometerReadsOncePerArmingAndNeverRepeatsAnOldReading) {
  addSpot("mouthHotspot", 300, 200);
  addPart("mouthTutHotspot");
  auto thermo = pet->add<ThermoComponent>("component.thermo_component");
  EXPECT_FALSE(thermo->getHotspot()->visible());
  enum Do { Off, On, Reset };
  struct Step {
    Do what;
    Answer answer;
    // Reports so far, not in this step. The thermometer reports a quest for each reading, so the
    // number grows to 3.
    std::size_t reports;
  };
  const rt::Point mouth{200, 125};
  const Step steps[] = {
      {Off, rt::Point{0, 0}, 0},  // before the first reading
      {Off, rt::Point{0, 0}, 0},
      {On, mouth, 1},
      {On, std::nullopt, 1},  // not armed
      {Off, std::nullopt, 1},
      {Reset, std::nullopt, 1},
      {Off, std::nullopt, 1},  // re-armed right after a reading: still no old point
      {On, mouth, 2},
      {Reset, std::nullopt, 2},
      {On, mouth, 3},
  };
  int i = 0;
  for (const auto& s : steps) {
    const std::string what = "step " + std::to_string(i++);
    // A reset has no answer to compare, so the row's other columns play no part and the loop goes
    // on to the next step.
    if (s.what == Reset) {
      thermo->reset();
      continue;
    }
    rt::Point point = s.what == On ? tool(300, 200) : tool(600, 600);
    // A copy from before the call, because checkCollision() changes the point it is given. The
    // doubling happens with or without a reading, so a caller must not pass the same point twice.
    const rt::Point given = point;
    expectAnswer(thermo->checkCollision(point), s.answer, what);
    EXPECT_DOUBLE_EQ(point.x, given.x * 2) << what << ": scaled in place";
    EXPECT_EQ(pet->quests.size(), s.reports) << what;
  }
}

TEST_F(TreatmentComponentsTest, RubbingCleansATenthAFrameAndFadesASpotAtHalfAlpha) {
  auto spot = addSpot("infection_0", 200, 100);
  auto other = addSpot("infection_1", 400, 100);
  // Starts at the limit of one half, so the first rub finishes it although the tool is on the
  // other spot. From then on it is reported again at each rub, which is why the expected lists
  // name it every time.
  other->setAlpha(0.5);
  auto infection = pet->add<InfectionComponent>("component.infection_component");
  std::vector<std::string> done;
  infection->disinfectionDone.add([&](const std::string& id) { done.push_back(id); });

  struct Rub {
    double alpha;
    bool fading;
    std::vector<std::string> done;
  };
  // From alpha 1 in doubles the fifth rub leaves 0.5000000000000001, still above half.
  const Rub rubs[] = {{0.9, false, {"infection_1"}}, {0.8, false, {"infection_1"}},
                      {0.7, false, {"infection_1"}}, {0.6, false, {"infection_1"}},
                      {0.5, false, {"infection_1"}}, {0.4, true, {"infection_0", "infection_1"}}};
  int n = 0;
  for (const auto& r : rubs) {
    ++n;
    // Emptied for each rub, so the list shows what this one call reported.
    done.clear();
    infection->doHeal(tool(200, 100));
    // No frame passes between the rubs, so the fade begun by the sixth has not yet moved alpha and
    // 0.4 is still there to read.
    EXPECT_NEAR(spot->alpha(), r.alpha, 1e-9) << "rub " << n;
    EXPECT_EQ(pet->bursts.size(), r.fading ? 1u : 0u) << "rub " << n;
    EXPECT_EQ(done, r.done) << "rub " << n;
    EXPECT_EQ(infection->getHealed(), r.fading) << "rub " << n;
  }
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_DISINFECTION});
  EXPECT_TRUE(infection->getComplete());
  EXPECT_EQ(pet->bursts[0], std::make_pair(200.0, 100.0));

  done.clear();
  infection->doHeal(tool(200, 100));
  EXPECT_TRUE(done.empty()) << "a healed component ignores the bottle";
  EXPECT_EQ(pet->quests.size(), 1u);
  // The fade takes half a second and ends with the spot hidden, from whatever alpha the rubbing
  // left.
  waitFor(0.5);
  EXPECT_FALSE(spot->visible());
  EXPECT_DOUBLE_EQ(spot->alpha(), 0);
}

TEST_F(TreatmentComponentsTest, ASpotRubbedToExactlyHalfAlphaFadesOutInsteadOfStayingHalfSeen) {
  auto spot = addSpot("infection_0", 200, 100);
  spot->setAlpha(0.7);
  auto infection = pet->add<InfectionComponent>("component.infection_component");
  infection->doHeal(tool(200, 100));
  infection->doHeal(tool(200, 100));
  // Compared exactly on purpose of the limit: at 0.5 itself the spot counts as finished, while the
  // 0.5000000000000001 of the test above does not.
  ASSERT_EQ(spot->alpha(), 0.5) << "0.7 − 0.1 − 0.1 is exactly 0.5 in doubles";
  EXPECT_TRUE(infection->getHealed());
  EXPECT_EQ(pet->bursts.size(), 1u);
  waitFor(0.5);
  EXPECT_FALSE(spot->visible());
}

TEST_F(TreatmentComponentsTest, TheCoolerHealsTheBruiseOnceAndTheBurstFollowsAfterOneAndAHalf) {
  addSpot("eyeHotspot", 250, 150);
  auto fixedEye = addPart("fixedEye");
  fixedEye->setAlpha(0);
  fixedEye->setVisible(false);
  auto bruise = pet->add<BruiseComponent>("component.bruise_component");
  std::vector<std::string> order;
  bruise->bruiseHealed.add([&] { order.push_back("healed"); });
  bruise->bruiseDone.add([&](const std::string& id) { order.push_back(id); });
  // The three signals write into one list, so their order is checked too: the quest comes first,
  // then the healing, then the id.
  pet->questsUpdated.add([&](const std::string& q) { order.push_back(q); });

  expectAnswer(bruise->doHeal(tool(500, 500)), std::nullopt, "away");
  expectAnswer(bruise->doHeal(tool(250, 150)), rt::Point{175, 100}, "on the bruise");
  expectAnswer(bruise->doHeal(tool(250, 150)), std::nullopt, "once per pet");
  EXPECT_EQ(order, (std::vector<std::string>{QuestEnum::QUEST_DISINFECTION, "healed", "bruise"}));
  waitFor(0.5);
  EXPECT_TRUE(fixedEye->visible());
  EXPECT_DOUBLE_EQ(fixedEye->alpha(), 1);
  // The waits add up to 1.45 s here and 1.55 s after the next, one on each side of the 1.5 s at
  // which the burst is due.
  waitFor(0.95);
  EXPECT_TRUE(pet->bursts.empty());
  waitFor(0.1);
  EXPECT_EQ(pet->bursts, (std::vector<std::pair<double, double>>{{250, 150}}));
}

class PillTest : public TreatmentComponentsTest {
 protected:
  void SetUp() override {
    TreatmentComponentsTest::SetUp();
    // The spots and parts go on the look before the pill and poop components are added, and the
    // pictures hidden below are those of states the pet is not in yet.
    addSpot("mouthHotspot", 300, 200);
    for (const char* name : {"mouthTutHotspot", "mouthOpen", "nopeFace", "ache_0", "ache_1",
                             "bodyNormal", "bodyPoo", "pooplet_0", "pooplet_1", "pooplet_2"})
      addPart(name);
    for (const char* name : {"mouthOpen", "nopeFace", "bodyPoo"})
      look()->getChildByName(name)->setVisible(false);
    addSpot("poopHotspot", 430, 530);
    addPart("poopTutHotspot");
    pill = pet->add<PillComponent>("component.pill_component");
    poop = pet->add<PoopComponent>("component.poop_bin_component");
    // Records true when the droppings begin and false when they end, so the list gives the order
    // as well as the state.
    pill->action.add([this](bool on) { actions.push_back(on); });
  }
  bool shown(const char* name) const { return look()->getChildByName(name)->visible(); }

  std::shared_ptr<PillComponent> pill;
  std::shared_ptr<PoopComponent> poop;
  std::vector<bool> actions;
};

TEST_F(PillTest, ThePillOpensTheMouthOnceAndItsDroppingsComeOutOnTime) {
  EXPECT_FALSE(shown("mouthTutHotspot"));
  expectAnswer(pill->doHeal(tool(600, 600)), std::nullopt, "away");
  expectAnswer(pill->doHeal(tool(300, 200)), rt::Point{200, 125}, "the mouth");
  EXPECT_TRUE(shown("mouthOpen"));
  expectAnswer(pill->doHeal(tool(300, 200)), std::nullopt, "given already");

  // The clock of this test starts here. The times in the messages, such as 1.6 s, are the sums of
  // the waits from this call on.
  pill->endHeal();
  EXPECT_TRUE(pill->pillTaken);
  EXPECT_FALSE(shown("mouthOpen"));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_PILL});
  waitFor(0.5);
  EXPECT_FALSE(shown("ache_0"));
  EXPECT_TRUE(shown("ache_1")) << "the second ache takes 0.6 s";
  waitFor(0.1);
  EXPECT_FALSE(shown("ache_1"));

  waitFor(0.95);
  // 0.5 + 0.1 + 0.95 = 1.55 s, just short of the change; the 0.05 s that follows reaches it.
  EXPECT_TRUE(actions.empty());
  EXPECT_TRUE(shown("bodyNormal"));
  waitFor(0.05);
  EXPECT_EQ(actions, std::vector<bool>{true}) << "at 1.6 s";
  EXPECT_FALSE(shown("bodyNormal"));
  EXPECT_TRUE(shown("bodyPoo"));
  struct Landing {
    const char* name;
    double x, y, landsAt;
  };
  const Landing landings[] = {
      {"pooplet_0", 447, 520, 2.1}, {"pooplet_1", 430, 554, 2.5}, {"pooplet_2", 395, 532, 2.9}};
  // 1.6 + 1.3 = 2.9 s, when the last dropping lands. The other two came down at 2.1 and 2.5 s and
  // have to be still in place.
  waitFor(1.3);
  for (const auto& l : landings) {
    EXPECT_DOUBLE_EQ(look()->getChildByName(l.name)->x(), l.x) << l.name;
    EXPECT_DOUBLE_EQ(look()->getChildByName(l.name)->y(), l.y) << l.name;
  }
  EXPECT_EQ(actions, (std::vector<bool>{true, false})) << "at 2.9 s";
  EXPECT_TRUE(pill->isPoop);
  EXPECT_TRUE(shown("bodyNormal"));
  EXPECT_FALSE(shown("bodyPoo"));
  EXPECT_EQ(pet->bursts, (std::vector<std::pair<double, double>>{{300, 200}}));

  expectAnswer(poop->wrapPoop(tool(600, 600)), std::nullopt, "away from the droppings");
  expectAnswer(poop->wrapPoop(tool(430, 530)), rt::Point{265, 290}, "the droppings");
  for (const char* name : {"pooplet_0", "pooplet_1", "pooplet_2"})
    EXPECT_FALSE(shown(name)) << name;
  expectAnswer(poop->wrapPoop(tool(430, 530)), std::nullopt, "once per pet");
  poop->endPoop();
  EXPECT_EQ(pet->quests, (Quests{QuestEnum::QUEST_PILL, QuestEnum::QUEST_POOP}));
  EXPECT_EQ(pet->bursts.size(), 2u);
  EXPECT_EQ(pet->bursts[1], std::make_pair(300.0, 200.0));
}

TEST_F(PillTest, HoldingThePillAfterItWasTakenShowsTheRefusalUntilAFifthOfASecondAfter) {
  pill->doHeal(tool(300, 200));
  pill->endHeal();
  // A call on each frame renews the refusal. The 30 frames last 0.5 s, longer than one refusal
  // does, so the face would vanish within the loop if the first call alone had set the time.
  for (int f = 0; f < 30; ++f) {
    expectAnswer(pill->doHeal(tool(300, 200)), std::nullopt, "refused");
    frames(1);
    ASSERT_TRUE(shown("nopeFace")) << "frame " << f;
  }
  // The last call was one frame before the loop ended, so this makes about 0.27 s since then and
  // the next wait about 0.32 s, either side of 0.3.
  waitFor(0.25);
  EXPECT_TRUE(shown("nopeFace"));
  waitFor(0.05);
  EXPECT_FALSE(shown("nopeFace")) << "0.3 s after the last call";
}

TEST_F(TreatmentComponentsTest, EitherEyeGivesBothEyesInOrderAndTheRedFadesAfterTheDrops) {
  for (int first = 0; first < 2; ++first) {
    // The drops work once for a pet, so the second round needs a new one. Its spots and component
    // are built again with it.
    makePet();
    addSpot("eyeHotspot_0", 200, 100, 15);
    addSpot("eyeHotspot_1", 300, 100, 15);
    // The red round both eyes, its middle between them.
    auto red = addSpot("eyesRed", 250, 100, 60);
    auto drops = pet->add<EyeDropsComponent>("component.eye_drops_component");
    EXPECT_FALSE(look()->getChildByName("eyeHotspot_0")->visible());
    std::vector<std::string> unlocked;
    drops->unlockDone.add([&](const std::string& id) { unlocked.push_back(id); });

    EXPECT_FALSE(drops->canUseDrops(*hotspotAt(250, 300))) << "between nothing";
    // The first round touches the left eye and the second the right. The points are expected in
    // the same order both times, whichever eye was touched.
    const auto points = drops->canUseDrops(*hotspotAt(first == 0 ? 200 : 300, 100));
    ASSERT_TRUE(points) << first;
    ASSERT_EQ(points->size(), 2u);
    EXPECT_DOUBLE_EQ((*points)[0].x, 150) << first;
    EXPECT_DOUBLE_EQ((*points)[1].x, 200) << first;
    EXPECT_DOUBLE_EQ((*points)[1].y, 75) << first;
    EXPECT_EQ(unlocked, std::vector<std::string>{"eyeHotspot"}) << first;
    EXPECT_FALSE(drops->canUseDrops(*hotspotAt(200, 100))) << "once per pet";

    drops->doSnap();
    EXPECT_TRUE(drops->getComplete());
    waitFor(2.75);
    EXPECT_TRUE(pet->bursts.empty());
    EXPECT_TRUE(red->visible());
    // Brings the time since doSnap() to 2.81 s, just past the burst. The quest is not there yet;
    // it follows with the end of the fade, within the next 0.2 s.
    waitFor(0.06);
    ASSERT_EQ(pet->bursts.size(), 1u);
    EXPECT_NEAR(pet->bursts[0].first, 250, 1e-9) << "on the eyes";
    EXPECT_NEAR(pet->bursts[0].second, 100, 1e-9);
    EXPECT_TRUE(pet->quests.empty());
    waitFor(0.2);
    EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_EYE_DROPS}) << "at the end of the fade";
    EXPECT_FALSE(red->visible());
  }
}

TEST_F(TreatmentComponentsTest, FleasStepFromLastToFirstOnSprayedTimeAndHideOnTheWrap) {
  for (const char* name : {"fleas_0", "fleas_1", "fleas_2"})
    addPart(name);
  addSpot("fleasHotspot", 200, 200, 50);
  addPart("sprayTutHotspot");
  auto fleas = pet->add<FleasComponent>("component.fleas_component");
  const auto far = hotspotAt(800, 800);
  const auto near = hotspotAt(200, 200);

  // A spray away from the spot must leave the component untouched, so the table below starts from
  // the full count.
  fleas->doSpray(*far);
  EXPECT_TRUE(pet->quests.empty()) << "spraying the air treats nothing";
  EXPECT_FALSE(fleas->sprayed);

  struct Frame {
    bool onFleas;
    double dt;
    int shown;  // −1: none
  };
  // The count starts at 0.6 and shows picture i while below 0.6 × (i + 1) / 3.
  const Frame steps[] = {{true, 0.1, 2},   {true, 0.25, 1}, {true, 0.2, 0},  {true, 0.1, -1},
                         {false, 0.1, -1}, {true, 0.05, 2}, {true, 0.3, 1},  {true, 0.2, 0},
                         {false, 0.3, -1}, {true, 0.04, 0}, {true, 0.1, -1}, {true, 0.1, 2}};
  int n = 0;
  for (const auto& s : steps) {
    fleas->doSpray(s.onFleas ? *near : *far);
    // Time is taken off the count only while the spray is on the fleas. In the ninth row 0.3 s
    // pass off them and the count stays at 0.05, so the tenth, with 0.04, leaves 0.01 and still
    // shows picture 0. When the count runs out, nothing is shown for that frame and it begins
    // again at 0.6.
    fleas->update(s.dt);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(look()->getChildByName("fleas_" + std::to_string(i))->visible(), i == s.shown)
          << "step " << n << ", flea " << i;
    ++n;
  }
  EXPECT_TRUE(fleas->sprayed);
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_SPRAY}) << "once, for art without resting fleas";

  fleas->doSpray(*near);
  fleas->hideFleas();
  // The spray was on the fleas just before they were hidden, so this update would show one again
  // if hideFleas() did not outlast it.
  fleas->update(0.1);
  for (const char* name : {"fleas_0", "fleas_1", "fleas_2"})
    EXPECT_FALSE(look()->getChildByName(name)->visible()) << name;
}

// The fleas the child sees go as the spray reaches each; the quest is done with the last.
TEST_F(TreatmentComponentsTest, EachRestingFleaGoesWhenSprayedAndTheLastEndsTheQuest) {
  for (const char* name : {"fleas_0", "fleas_1", "fleas_2"})
    addPart(name);
  addSpot("fleasHotspot", 200, 200, 80);
  addPart("sprayTutHotspot");
  const auto resting = addPart("restingFleas");
  const auto left = roundSpot("flea_0", 160, 200, 6);
  const auto right = roundSpot("flea_1", 240, 200, 6);
  // The two fleas are put in their parent before the component is added, and with them the quest
  // depends on each flea being hit and no longer on the coat alone.
  resting->addChild(left);
  resting->addChild(right);
  auto fleas = pet->add<FleasComponent>("component.fleas_component");

  // The spray reaches 10 and a flea 6, while the centres are 40 apart, so it is inside the hotspot
  // of radius 80 and yet touches neither flea.
  fleas->doSpray(*hotspotAt(200, 200, 10));
  fleas->update(0.1);
  EXPECT_FALSE(fleas->sprayed) << "on the coat between the fleas";
  EXPECT_TRUE(pet->quests.empty());
  for (const char* name : {"fleas_0", "fleas_1", "fleas_2"})
    EXPECT_FALSE(look()->getChildByName(name)->visible()) << "no flea leaps off a bare coat";

  fleas->doSpray(*hotspotAt(160, 200, 10));
  EXPECT_TRUE(fleas->sprayed);
  EXPECT_TRUE(pet->quests.empty()) << "one flea is left";
  waitFor(0.5);
  EXPECT_FALSE(left->visible()) << "the sprayed flea is gone";
  EXPECT_TRUE(right->visible() && right->alpha() == 1);

  fleas->doSpray(*hotspotAt(240, 200, 10));
  // Reported as soon as the last flea is hit; its fade is still to come and is waited for below.
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_SPRAY});
  fleas->doSpray(*hotspotAt(240, 200, 10));
  EXPECT_EQ(pet->quests.size(), 1u) << "reported once";
  waitFor(0.5);
  EXPECT_FALSE(right->visible());
}

TEST_F(PillTest, ADroppedPetRunsNoneOfItsPendingStepsAndReportsNothing) {
  addSpot("wound_0", 100, 100);
  addSpot("eyeHotspot_0", 200, 100, 15);
  addSpot("eyeHotspot_1", 300, 100, 15);
  addPart("eyesRed");
  auto injection = pet->add<InjectionComponent>("component.injection_component");
  auto drops = pet->add<EyeDropsComponent>("component.eye_drops_component");
  int heard = 0;
  pill->action.add([&](bool) { ++heard; });
  pill->showParticles.add([&](double, double) { ++heard; });
  injection->showParticles.add([&](double, double) { ++heard; });
  drops->showParticles.add([&](double, double) { ++heard; });
  drops->questCompleted.add([&](const std::string&) { ++heard; });

  pill->doHeal(tool(300, 200));
  pill->endHeal();
  injection->doInjection(tool(100, 100));
  drops->doSnap();
  // Kept so that the pictures can still be looked at once the pet is gone.
  const auto sick = look();
  // The stage holds the pet as well, so it has to let go before the resets can drop it. The
  // components are then released too, because the pointers of the test and the fixture would keep
  // them, and their pending steps, alive.
  host->stage()->removeChild(pet);
  pet.reset();
  pill.reset();
  poop.reset();
  injection.reset();
  drops.reset();
  // Longer than the latest pending step, the eye drops' quest at about 3 s, and than the pill's
  // droppings at 1.6 to 2.9 s and the injection's burst at 0.6 s.
  waitFor(4);
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(sick->getChildByName("bodyNormal")->visible()) << "the droppings never came";
  EXPECT_FALSE(sick->getChildByName("bodyPoo")->visible());
}

}  // namespace
