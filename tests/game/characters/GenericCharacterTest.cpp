/*
 * Drives a TestPet through its quest bookkeeping: its component reports a quest done or failed,
 * the pet's table changes, and checkQuests decides whether the cure runs. A report alone does not
 * cure. The makePet helper adds listeners that fill the shared updates vector and write into the
 * pet's own log, so the tests can compare what was announced and in which order. The later tests
 * turn to ownership: replaced components, dropped pets and calls still pending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "ReportingComponent.h"
#include "TestClips.h"
#include "TestPet.h"
#include "data/QuestEnum.h"
#include "runtime/anim/Clock.h"

namespace {

// The expected log entries further down spell this key out as quest.quest_dirt, so both must
// change together.
constexpr const char* DIRT = QuestEnum::QUEST_DIRT;
constexpr const char* WET = QuestEnum::QUEST_WET;

class GenericCharacterTest : public GameTest {
 protected:
  // The listeners are added once create has returned, after init has run, so they hear nothing
  // dispatched while the quests are being opened.
  std::shared_ptr<TestPet> makePet(std::vector<std::string> quests) {
    auto pet = rt::create<TestPet>(petView(), std::move(quests));
    pet->questsUpdated.add(pet, [this](const std::string& q) { updates.push_back(q); });
    // Captures a raw pointer because the pet owns this signal: a captured shared_ptr would make
    // the pet hold itself, and it would never be freed.
    pet->questsCompleted.add(pet, [raw = pet.get()] { raw->log.push_back("completed"); });
    return pet;
  }

  // Shared by all pets built in one test, so a loop that builds several has to clear it between
  // them.
  std::vector<std::string> updates;
};

TEST_F(GenericCharacterTest, BuildingPutsTheViewFirstAtTheOriginAndRunsInitWithEveryArgument) {
  auto view = petView();
  // Starts away from the origin, so the zeros expected below can only come from the building of
  // the pet.
  view->setPosition(30, 40);
  auto pet = rt::create<TestPet>(view, std::vector<std::string>{DIRT});

  ASSERT_EQ(pet->numChildren(), 1);
  EXPECT_EQ(pet->getChildAt(0), view);
  EXPECT_EQ(view->x(), 0);
  EXPECT_EQ(view->y(), 0);
  ASSERT_NE(pet->bathing(), nullptr);
  EXPECT_EQ(pet->bathing()->spot(), view->getChild<rt::Clip>("sick")->getChildByName("dirt"));
  // False is also the answer for a quest the table lacks. The empty log after checkQuests is what
  // shows DIRT was opened, since a pet without quests is cured at once.
  EXPECT_FALSE(pet->checkQuest(DIRT));
  pet->checkQuests();
  EXPECT_TRUE(pet->log.empty()) << "the quest opened in init holds the cure back";
}

// The component's reports, in order, then one check.
TEST_F(GenericCharacterTest, ReportsKeepTheTableAndTheCureWaitsForEveryOpenQuest) {
  enum Op { Done, Back };
  struct Step {
    Op op;
    const char* quest;
  };
  struct Case {
    const char* name;
    std::vector<std::string> opened;
    std::vector<Step> reports;
    std::map<std::string, bool> done;
    // Counts completions, repeated ones included, and not failures: in "back after done" the Done
    // adds 1 and the Back adds none.
    std::size_t updates;
    bool cured;
  };
  // A report on a quest never opened still enters it in the table: a failed WET alone holds the
  // cure back, where an empty table lets it through.
  const Case cases[] = {
      {"no quests", {}, {}, {}, 0, true},
      {"one open", {DIRT}, {}, {{DIRT, false}}, 0, false},
      {"completed", {DIRT}, {{Done, DIRT}}, {{DIRT, true}}, 1, true},
      {"reported twice", {DIRT}, {{Done, DIRT}, {Done, DIRT}}, {{DIRT, true}}, 2, true},
      {"back after done", {DIRT}, {{Done, DIRT}, {Back, DIRT}}, {{DIRT, false}}, 1, false},
      {"done again", {DIRT}, {{Done, DIRT}, {Back, DIRT}, {Done, DIRT}}, {{DIRT, true}}, 2, true},
      {"one of two", {DIRT, WET}, {{Done, WET}}, {{DIRT, false}, {WET, true}}, 1, false},
      {"never opened, completed", {}, {{Done, WET}}, {{WET, true}}, 1, true},
      {"never opened, failed", {}, {{Back, WET}}, {{WET, false}}, 0, false},
  };
  for (const auto& c : cases) {
    updates.clear();
    auto pet = makePet(c.opened);
    for (const auto& step : c.reports)
      step.op == Done ? pet->bathing()->report(step.quest) : pet->bathing()->fail(step.quest);
    pet->checkQuests();

    for (const auto& [quest, done] : c.done)
      EXPECT_EQ(pet->checkQuest(quest), done) << c.name << ": " << quest;
    EXPECT_EQ(updates.size(), c.updates) << c.name;
    EXPECT_EQ(std::ranges::count(pet->log, "cure"), c.cured ? 1 : 0) << c.name;
    EXPECT_EQ(std::ranges::count(pet->log, "completed"), c.cured ? 1 : 0) << c.name;
  }
}

TEST_F(GenericCharacterTest, EveryCheckThatFindsAllDoneCuresAgainBeforeTelling) {
  auto pet = makePet({DIRT});
  pet->bathing()->report(DIRT);
  // Drops the before and after entries the report wrote, leaving only what the checks add.
  pet->log.clear();

  pet->checkQuests();
  pet->checkQuests();
  EXPECT_EQ(pet->log, (std::vector<std::string>{"cure", "completed", "cure", "completed"}));

  pet->bathing()->fail(DIRT);
  pet->checkQuests();
  EXPECT_EQ(pet->log.size(), 4u) << "a quest back after the cure holds the next one back";
}

TEST_F(GenericCharacterTest,
       ListenersAroundTheRegistrationSeeTheQuestBeforeAndAfterTheBookkeeping) {
  // The order comes from TestPet::init, which adds one listener ahead of registerComponent and one
  // behind it. The table is written between the two, and questsUpdated fires there as well.
  auto pet = makePet({DIRT});
  pet->questsUpdated.add(
      pet, [raw = pet.get()](const std::string& q) { raw->log.push_back("updated " + q); });
  pet->bathing()->report(DIRT);

  EXPECT_EQ(pet->log,
            (std::vector<std::string>{"before quest.quest_dirt open", "updated quest.quest_dirt",
                                      "after quest.quest_dirt done"}));
}

TEST_F(GenericCharacterTest, UnknownAndMissingKeysFindNothing) {
  auto pet = makePet({DIRT});
  EXPECT_FALSE(pet->checkQuest(QuestEnum::QUEST_AIR));
  EXPECT_FALSE(pet->checkQuest(std::nullopt));
  EXPECT_EQ(pet->getComponent("component.cage_component"), nullptr);
}

TEST_F(GenericCharacterTest, ACompletionFromOutsideAComponentCountsLikeAReport) {
  auto pet = makePet({DIRT, QuestEnum::QUEST_AIR});
  pet->bathing()->report(DIRT);
  pet->completeQuest(QuestEnum::QUEST_AIR);
  pet->checkQuests();

  EXPECT_EQ(updates, (std::vector<std::string>{DIRT, QuestEnum::QUEST_AIR}));
  EXPECT_EQ(pet->log.back(), "completed");
}

TEST_F(GenericCharacterTest, AComponentReplacedUnderItsKeyStillReportsIntoTheTable) {
  auto pet = makePet({DIRT, WET});
  // Held weakly, so that when lock succeeds later it is the pet that kept the component alive.
  const std::weak_ptr<ReportingComponent> first = pet->bathing();
  const auto second = rt::create<ReportingComponent>(petView(), "dirt");
  pet->registerComponent(TestPet::BATHING, second);

  EXPECT_EQ(pet->getComponent(TestPet::BATHING), second);
  const auto old = first.lock();
  ASSERT_NE(old, nullptr) << "the pet keeps the component it no longer finds";
  old->report(DIRT);
  second->report(WET);
  EXPECT_TRUE(pet->checkQuest(DIRT));
  EXPECT_TRUE(pet->checkQuest(WET));
  EXPECT_EQ(updates, (std::vector<std::string>{DIRT, WET}));
}

TEST_F(GenericCharacterTest, ADroppedPetIsFreedWithItsComponentsWhileTheirCallsAreStillPending) {
  auto pet = makePet({DIRT});
  std::weak_ptr<GenericCharacter> weakPet = pet;
  std::weak_ptr<ReportingComponent> weakComponent = pet->bathing();
  std::weak_ptr<rt::Clip> weakView = std::static_pointer_cast<rt::Clip>(pet->getChildAt(0));
  pet->bathing()->reportLater(DIRT);
  pet->reset();
  pet->reset();

  // With the dot this drops the last strong reference, while the arrow calls above run the pet's
  // own reset.
  pet.reset();
  EXPECT_TRUE(weakPet.expired());
  EXPECT_TRUE(weakComponent.expired());
  EXPECT_TRUE(weakView.expired());
  // Goes past the one-second delay of reportLater, when the pending call would have fired.
  rt::anim::advance(2);
  EXPECT_TRUE(updates.empty());
}

TEST_F(GenericCharacterTest, AComponentKeptPastItsPetReportsIntoNothing) {
  auto pet = makePet({DIRT});
  const auto kept = pet->bathing();
  pet.reset();

  // TestPet's own listeners on this signal write to the pet's log, so they must have ended with
  // the pet.
  kept->report(DIRT);
  kept->fail(DIRT);
  EXPECT_TRUE(updates.empty());
}

}  // namespace
