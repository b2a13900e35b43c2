/*
 * Drives the grooming components one at a time on a pet built from plain clips, and checks what a
 * touch does, when the quest is reported and what a reset brings back. A test first lays out named
 * parts and spots, then adds the component that works on them, then feeds it contact areas from
 * hotspotAt or points from tool. The pet records quests and bursts as they are reported, and
 * waitFor moves the time on, so delays and fades are measured from the last call that started
 * them. Calls made without a wait between them share one moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConditionPet.h"
#include "components/charactercomps/CageComponent.h"
#include "components/charactercomps/PolishComponent.h"
#include "components/charactercomps/ShineComponent.h"
#include "components/charactercomps/TeethPolishComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/WhiskersComponent.h"
#include "data/QuestEnum.h"
#include "runtime/device/Random.h"

namespace {

using GroomingComponentsTest = ConditionTest;
using Quests = std::vector<std::string>;
using Answer = ToolContact::Answer;

// A star is refused when an earlier one lies less than 70 units away; exactly 70 is enough. With
// the first at (100, 100), x 169.9 is 69.9 away and fails, while x 170 passes. The point (100,
// 170) also passes, being 70 from the first star and about 99 from the second. The point at x 700
// is far from all of them, but it lies outside the 600 wide body.
TEST_F(GroomingComponentsTest, StarsKeepSeventyUnitsApartAndTheFirstOneReports) {
  auto body = addPart("showerHotspot");
  body->addChild(filledRect(0, 0, 600, 300));
  addSpot("shineHotspot", 100, 100, 30);
  addPart("shineTutHotspot");
  auto shine = pet->add<ShineComponent>("component.shine_component");
  EXPECT_FALSE(shine->getPoint()->visible());

  // This contact is inside the body rectangle but far from the shine spot at (100, 100), so being
  // on the body is not enough to set sprayed.
  shine->doSpray(*hotspotAt(500, 250));
  EXPECT_FALSE(shine->sprayed) << "off the shine area";
  struct Case {
    double x, y;
    bool laid;
  };
  // No jitter: every draw is 0.5.
  const Case cases[] = {{100, 100, true},  {169.9, 100, false}, {170, 100, true},
                        {100, 169, false}, {100, 170, true},    {700, 100, false}};
  for (const auto& c : cases) {
    // The draws are set again for each case, so a case does not depend on how many the one before
    // it used up.
    rt::setRandomSequence(rt::RandomStream::Looks, {0.5, 0.5, 0.5, 0.5, 0.5});
    const auto before = shine->getStars().size();
    rt::Point point = tool(c.x, c.y);
    shine->addShine(point);
    EXPECT_EQ(shine->getStars().size(), before + (c.laid ? 1 : 0)) << c.x << ", " << c.y;
    EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_SPRAY}) << "only with the first star";
  }
  // Laying stars and spraying the shine area are tracked apart: three stars are down by now, one
  // of them right on the spot, and sprayed is still false until doSpray touches it.
  EXPECT_FALSE(shine->sprayed) << "stars laid without touching the shine area";
  shine->doSpray(*hotspotAt(100, 100));
  EXPECT_TRUE(shine->sprayed);

  // The star is held here as well as in the component's list, so that its parent and children can
  // still be looked at after reset has emptied that list.
  const auto star = shine->getStars()[0];
  EXPECT_DOUBLE_EQ(star->alpha(), 0);
  waitFor(0.5);
  EXPECT_NEAR(star->alpha(), 0.9, 1e-9);

  shine->reset();
  EXPECT_TRUE(shine->getStars().empty());
  EXPECT_EQ(star->parent(), nullptr);
  EXPECT_EQ(star->numChildren(), 0);
  // The same place is free again, because spacing is measured against the stars now in the list
  // and reset has cleared it. The quest count does not start over with it.
  rt::Point again = tool(100, 100);
  shine->addShine(again);
  EXPECT_EQ(shine->getStars().size(), 1u);
  EXPECT_EQ(pet->quests.size(), 1u) << "the first star is remembered over a reset";
}

// One use polishes a single hoof even when the tool covers two, and reset allows the next use
// without bringing polished hooves back. The quest is reported when the last hoof is done.
TEST_F(GroomingComponentsTest, OneHoofPerUseAndTheTeethOncePerPet) {
  auto hoof0 = addSpot("hooves_0", 200, 300);
  addSpot("hooves_1", 230, 300);
  addPart("polishTutHotspot");
  auto views = std::vector<std::shared_ptr<rt::Clip>>{namedClip("magnifier")};
  auto polish = pet->add<PolishComponent>("component.hoove_component", views);
  EXPECT_EQ(polish->getMagnification(), views);
  EXPECT_FALSE(polish->getPoint()->visible());
  // Centred between the hooves at 200 and 230, 15 units from either, so the contact covers both
  // and the component has to choose.
  const auto overBoth = hotspotAt(215, 300, 20);

  struct Step {
    bool reset;
    Answer answer;
    std::size_t reports;
  };
  // The expected x is half the hoof's own x plus 50: 200 gives 150 and 230 gives 165. The tool
  // point (999, 999) has no influence on it. The second step gets no answer for want of a reset,
  // the fourth because both hooves are done.
  const Step steps[] = {{false, rt::Point{150, 175}, 0},
                        {false, std::nullopt, 0},
                        {true, rt::Point{165, 175}, 1},
                        {true, std::nullopt, 1}};
  int i = 0;
  for (const auto& s : steps) {
    if (s.reset) polish->reset();
    const auto got = polish->polishHooves(tool(999, 999), *overBoth);
    // This has to be an ASSERT, since the comparison below reads got->x and needs a value there.
    ASSERT_EQ(got.has_value(), s.answer.has_value()) << i;
    if (s.answer) {
      EXPECT_DOUBLE_EQ(got->x, s.answer->x) << i;
    }
    EXPECT_EQ(pet->quests.size(), s.reports) << i;
    ++i;
  }
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_HOOVES});
  // The loop above let no time pass, so this second counts from the polishing of the first hoof.
  waitFor(1.0);
  EXPECT_DOUBLE_EQ(hoof0->alpha(), 1) << "the fade waits a second";
  waitFor(0.5);
  EXPECT_FALSE(hoof0->visible());

  // A new pet starts with no quests recorded; otherwise the hoof report would still be in the list
  // compared below.
  makePet();
  auto mouth = addSpot("fixedMouth", 300, 200);
  // The mouth starts hidden and transparent, so the test shows both that a hidden spot can be
  // touched and that polishing fades it in.
  mouth->setVisible(false);
  mouth->setAlpha(0);
  addPart("polishTutHotspot");
  auto teeth = pet->add<TeethPolishComponent>("component.hoove_component", views);
  EXPECT_FALSE(teeth->polishHooves({}, *hotspotAt(600, 600)));
  const auto first = teeth->polishHooves({}, *hotspotAt(300, 200));
  ASSERT_TRUE(ToolContact::counts(first));
  EXPECT_DOUBLE_EQ(first->x, 200);
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_POLISH});
  // Unlike with the hooves, reset does not make another use possible here, because the single
  // mouth is already done.
  teeth->reset();
  EXPECT_FALSE(teeth->polishHooves({}, *hotspotAt(300, 200))) << "once per pet";
  waitFor(1.5);
  EXPECT_TRUE(mouth->visible());
  EXPECT_DOUBLE_EQ(mouth->alpha(), 1);
}

// Keeps a whiskers component together with the clips it works on. Both belong to one pet, so a
// test that calls makePet must call build again before it touches whiskers.
class WhiskersTest : public GroomingComponentsTest {
 protected:
  void SetUp() override {
    GroomingComponentsTest::SetUp();
    build();
  }
  // Two bent whiskers, 200 apart, on a fresh pet's look.
  void build() {
    // Each whisker's touch area sits at its own origin with radius 20, so contacts at (100, 100)
    // and (300, 100) hit one whisker each. The component is added after the clips are in place,
    // and the fixed shape and the touch area are hidden from then on.
    for (int i = 0; i < 2; ++i) {
      auto whisker = namedClip("whisker_" + std::to_string(i));
      whisker->setPosition(100 + 200 * i, 100);
      for (const char* name : {"broken", "fixed"})
        whisker->addChild(namedClip(name));
      auto area = roundSpot("hotspot", 0, 0, 20);
      whisker->addChild(area);
      look()->addChild(whisker);
    }
    addPart("whiskersTutHotspot");
    whiskers = pet->add<WhiskersComponent>("component.whiskers_component");
  }
  // Looks the clip up in the current pet's look on every call, so it stays right after makePet has
  // replaced the pet.
  std::shared_ptr<rt::Container> whisker(int i) const {
    return look()->getChild<rt::Container>("whisker_" + std::to_string(i));
  }

  std::shared_ptr<WhiskersComponent> whiskers;
};

// A whisker springs back 0.8 s after its touch, and the quest is reported at a spring-back if both
// whiskers have been touched by then. With a gap of 0.5 s both spring-backs qualify, at 0.8 and
// 1.3. With a gap of 1 s the one at 0.8 comes too early, which leaves 1.8.
TEST_F(WhiskersTest, EverySpringBackAfterTheLastTouchReportsAgain) {
  EXPECT_FALSE(whisker(0)->getChildByName("fixed")->visible());
  EXPECT_FALSE(whisker(0)->getChildByName("hotspot")->visible());
  struct Case {
    double gap;
    std::vector<double> reportsAt;
  };
  const Case cases[] = {{0.5, {0.8, 1.3}}, {1.0, {1.8}}};
  for (const auto& c : cases) {
    makePet();
    build();
    std::vector<double> reports;
    std::vector<double> bursts;
    // The listeners are connected inside the loop because the signals belong to the pet and
    // component just built.
    pet->questsUpdated.add([&](const std::string&) { reports.push_back(now()); });
    whiskers->showParticles.add([&](double, double) { bursts.push_back(now()); });
    const double start = now();
    whiskers->straightenWhiskers(*hotspotAt(100, 100));
    waitFor(c.gap);
    whiskers->straightenWhiskers(*hotspotAt(300, 100));
    waitFor(2.5);
    ASSERT_EQ(reports.size(), c.reportsAt.size()) << c.gap;
    for (std::size_t i = 0; i < reports.size(); ++i) {
      // The tolerance is one and a half frames at 60 frames a second, as events can fall only on a
      // frame.
      EXPECT_NEAR(reports[i] - start, c.reportsAt[i], 1.5 / 60) << c.gap;
      EXPECT_NEAR(bursts[i] - reports[i], 0.2, 1.5 / 60) << c.gap;
    }
    const auto burst = pet->bursts[0];
    EXPECT_TRUE(burst == std::make_pair(100.0, 100.0) || burst == std::make_pair(300.0, 100.0))
        << "on the whisker straightened last";
    EXPECT_TRUE(whisker(0)->getChildByName("fixed")->visible());
    EXPECT_FALSE(whisker(0)->getChildByName("broken")->visible());
    EXPECT_DOUBLE_EQ(whisker(0)->scaleX(), 1);
  }
}

TEST_F(WhiskersTest, AWhiskerStretchesThenSpringsBackWithItsSound) {
  whiskers->straightenWhiskers(*hotspotAt(100, 100));
  // A second touch of the same whisker does not stand in for the other one: no quest is reported
  // below when it springs back.
  whiskers->straightenWhiskers(*hotspotAt(100, 100));
  waitFor(0.8);
  EXPECT_NEAR(whisker(0)->scaleX(), 1.5, 1e-9);
  EXPECT_DOUBLE_EQ(whisker(1)->scaleX(), 1) << "untouched";
  frames(1);
  EXPECT_TRUE(sound->isHeard("sound.boing"));
  EXPECT_TRUE(pet->quests.empty());
  waitFor(0.8);
  EXPECT_DOUBLE_EQ(whisker(0)->scaleX(), 1);
}

// Where two thistles are in reach, list order decides, not distance. The one in the head lies at
// 300 + 10 = 310, 3 units from the pliers at 307, and the other at 305 is only 2 away, yet the
// head's comes out first.
TEST_F(GroomingComponentsTest, ThistlesComeOutInListOrderAndReportBeforeTheyCountAsRemoved) {
  auto head = addPart("head");
  head->setPosition(300, 0);
  auto inHead = roundSpot("spike", 10, 100, 5);
  head->addChild(inHead);
  auto first = addSpot("a", 305, 100, 5);
  auto other = addSpot("b", 500, 100, 5);
  auto thistles = pet->add<ThistlesComponent>("component.thistles_component",
                                              ThistlesComponent::Thistles{inHead, first, other});
  thistles->thistleType = "spike";
  std::vector<bool> removedDuringReport;
  // Samples the state from inside the report, which fixes the order: listeners still see
  // thistlesRemoved() as false, and it turns true afterwards.
  pet->questsUpdated.add(
      [&](const std::string&) { removedDuringReport.push_back(thistles->thistlesRemoved()); });

  EXPECT_FALSE(thistles->pullThistles(*hotspotAt(700, 700)));
  ASSERT_TRUE(thistles->pullThistles(*hotspotAt(307, 100, 10))) << "two under the pliers";
  EXPECT_EQ(thistles->getThistleType(), "spike");
  thistles->removeThistle();
  EXPECT_EQ(inHead->parent(), nullptr) << "the first in list order, inside the head";
  EXPECT_EQ(first->parent(), look().get());
  ASSERT_TRUE(thistles->pullThistles(*hotspotAt(307, 100, 10)));
  thistles->removeThistle();
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_TRUE(pet->quests.empty());
  ASSERT_TRUE(thistles->pullThistles(*hotspotAt(500, 100)));
  thistles->removeThistle();
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_THISTLES});
  EXPECT_EQ(removedDuringReport, std::vector<bool>{false});
  EXPECT_TRUE(thistles->thistlesRemoved());
  EXPECT_TRUE(thistles->getComplete());
}

// Types go by the thistle's number, so 0 is red, 1 orange and 2 blue. Starting with the middle one
// matters: blue would come out wrong if types were looked up by position in a list that shrinks.
TEST_F(GroomingComponentsTest, ThistlesOfTheirOwnTypesKeepThemAsOthersComeOut) {
  for (int i = 0; i < 3; ++i)
    addSpot("thistles_" + std::to_string(i), 100 + 100 * i, 100, 5);
  auto thistles = pet->add<ThistlesComponent>("component.thistles_component");
  thistles->setTypes("red", "orange", "blue");
  struct Pull {
    double x;
    const char* type;
  };
  const Pull pulls[] = {{200, "orange"}, {300, "blue"}, {100, "red"}};
  for (const auto& p : pulls) {
    ASSERT_TRUE(thistles->pullThistles(*hotspotAt(p.x, 100))) << p.type;
    EXPECT_EQ(thistles->getThistleType(), p.type);
    thistles->removeThistle();
  }
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_THISTLES});
}

// Times after the last snap: the door stands at 80 until 0.7 s, has slid to 5 by 1.2 s, and door,
// front and back are hidden by 1.7 s.
TEST_F(GroomingComponentsTest, TheLastLockOpensTheCageFromSevenTenthsAndItIsGoneByOnePointSeven) {
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    addSpot("lockHotspot_" + n, 100 + 100 * i, 200);
    auto lock = addPart("lock_" + n);
    lock->setPosition(100 + 100 * i, 200);
    lock->addChild(namedClip("normal"));
    lock->addChild(namedClip("broken"));
    addPart("chain_" + n)->setPosition(100 + 100 * i, 150);
  }
  auto door = addPart("cageDoor");
  door->setPosition(80, 0);
  addPart("cageFront");
  addPart("cageBack");
  auto cage = pet->add<CageComponent>("component.cage_component");
  std::vector<std::string> unlocked;
  cage->unlockDone.add([&](const std::string& id) { unlocked.push_back(id); });
  auto lock0 = look()->getChild<rt::Container>("lock_0");
  EXPECT_FALSE(lock0->getChildByName("broken")->visible());
  EXPECT_FALSE(look()->getChildByName("lockHotspot_0")->visible());

  // 50 units from both lock hotspots with a radius of 60, so the same contact can serve for both
  // locks.
  const auto pliers = hotspotAt(150, 200, 60);
  EXPECT_FALSE(cage->doSnap(*hotspotAt(600, 600)));
  EXPECT_TRUE(cage->doSnap(*pliers));
  EXPECT_EQ(unlocked, std::vector<std::string>{"lockHotspot_0"}) << "one lock a call";
  EXPECT_TRUE(lock0->getChildByName("broken")->visible());
  EXPECT_TRUE(pet->quests.empty());
  // By now the lock has dropped from 200 to 400 and vanished. Its rotation is random, so a range
  // is checked.
  waitFor(0.8);
  EXPECT_DOUBLE_EQ(lock0->y(), 400);
  EXPECT_FALSE(lock0->visible());
  EXPECT_GE(lock0->rotation(), -45);
  EXPECT_LT(lock0->rotation(), 45);

  EXPECT_TRUE(cage->doSnap(*pliers));
  EXPECT_FALSE(cage->doSnap(*pliers)) << "no whole lock left";
  // The report, the burst on the last lock and the complete flag come at once with the snap; they
  // do not wait for the door.
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_CAGE});
  EXPECT_EQ(pet->bursts, (std::vector<std::pair<double, double>>{{200, 200}}));
  EXPECT_TRUE(cage->getComplete());
  waitFor(0.7);
  EXPECT_DOUBLE_EQ(door->x(), 80) << "the door waits 0.7 s";
  waitFor(0.5);
  EXPECT_DOUBLE_EQ(door->x(), 5);
  EXPECT_TRUE(door->visible());
  waitFor(0.5);
  for (const char* name : {"cageDoor", "cageFront", "cageBack"})
    EXPECT_FALSE(look()->getChildByName(name)->visible()) << name;
  // Counts sound starts over the whole test: the miss at (600, 600) and the snap with no lock left
  // must add none.
  int breaks = 0;
  for (const auto& e : sound->events())
    breaks += e.action == rt::RecordingBackend::Action::Start && e.key == "sound.break_lock";
  EXPECT_EQ(breaks, 2);
}

}  // namespace
