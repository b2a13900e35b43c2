#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"

namespace {

using Q = QuestEnum;
using T = ToolsEnum;

constexpr int PUPPY = 0, KITTY = 1, PONY = 2, BUNNY = 3, CHIPMUNK = 4, BEAR = 5;

// Where the hand stands when it points at a shelf slot of the 1024-wide screen: 80 towards the
// middle and 60 above the slot's middle.
rt::Point handAtSlot(int slot) {
  const double rowY[] = {240, 368, 496, 624, 752};
  const bool left = slot < 5;
  return {left ? 88.0 + 80 : 1024.0 - 88 - 80, rowY[slot % 5] - 60};
}

class CareHintsTest : public CareRoomTest {
 protected:
  Tutorial& hand() const { return *state->getTutorial(); }
  // The hint hand's countdown running out.
  void idle() { hand().tutorialNeeded.dispatch(); }
  void complete(const std::vector<const char*>& quests) {
    for (const char* quest : quests)
      pet().completeQuest(quest);
  }
  void expectHandAt(rt::Point at, const std::string& what) {
    ASSERT_TRUE(hand().isShowing) << what;
    const auto& pointer = *hand().getPointer();
    EXPECT_EQ(pointer.parent(), layer(Displayer::TUTORIAL_LAYER).get()) << what;
    EXPECT_DOUBLE_EQ(pointer.x(), at.x) << what;
    EXPECT_DOUBLE_EQ(pointer.y(), at.y) << what;
  }
};

// The walk takes the first item whose quest is open; a bandage item is pointed at the middle of
// its slot, which is where its picture stands raised by half its height; an item behind a shut
// shutter or a blocked collection is never pointed at.
TEST_F(CareHintsTest, TheShelfHintPointsAtTheFirstItemWhoseQuestIsOpen) {
  struct Case {
    int pet;
    std::vector<const char*> done;
    int slot;  // -1: no hint
    const char* why;
  };
  const std::vector<const char*> puppyBeforeBottle = {
      Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET,
      Q::QUEST_THERMO,  Q::QUEST_INJECTION,  Q::QUEST_SPRAY};
  auto puppyBeforeBandage = puppyBeforeBottle;
  puppyBeforeBandage.push_back(Q::QUEST_DISINFECTION);
  const Case cases[] = {
      {PUPPY, {}, 0, "the sponge first"},
      {PUPPY, {Q::QUEST_BUBBLES}, 1, "the shower once the bubbles are made"},
      {PUPPY, puppyBeforeBottle, 6, "the bottle, right column"},
      {PUPPY, puppyBeforeBandage, 7, "the bandage, at its slot's middle"},
      {KITTY,
       {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_THISTLES,
        Q::QUEST_INJECTION, Q::QUEST_XRAY, Q::QUEST_WHISKERS},
       7,
       "the kitty's bandage"},
      {CHIPMUNK,
       {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_DISINFECTION,
        Q::QUEST_CREAM, Q::QUEST_XRAY},
       6,
       "the chipmunk's bandages"},
      {BUNNY, {Q::QUEST_CAGE}, 1, "the shower once the cage is open"},
      {PONY,
       {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_WET, Q::QUEST_XRAY, Q::QUEST_BANDAGES,
        Q::QUEST_PLASTERS},
       7,
       "the polish is still shut while the dirt stays: the shine spray instead"},
      {BEAR,
       {Q::QUEST_ICEBERG, Q::QUEST_DIRT, Q::QUEST_AIR, Q::QUEST_FROST, Q::QUEST_THISTLES,
        Q::QUEST_DISINFECTION, Q::QUEST_PLASTERS, Q::QUEST_CREAM},
       -1,
       "only the wet fur is left, which no item on the bear's shelf stands for"},
  };
  for (const auto& c : cases) {
    enterRoom(c.pet);
    complete(c.done);
    idle();
    if (c.slot < 0) {
      EXPECT_FALSE(hand().isShowing) << c.why;
      continue;
    }
    expectHandAt(handAtSlot(c.slot), c.why);
  }
}

TEST_F(CareHintsTest, TheDressUpHintShowsOncePerDressUpPhase) {
  enterRoom(PUPPY);
  for (const auto* quest :
       {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_THERMO,
        Q::QUEST_INJECTION, Q::QUEST_SPRAY, Q::QUEST_DISINFECTION, Q::QUEST_BANDAGES})
    pet().completeQuest(quest);
  pet().checkQuests();
  idle();
  expectHandAt(handAtSlot(8), "the first collection");
  hand().stopTutorial();
  idle();
  EXPECT_FALSE(hand().isShowing) << "shown once already";
}

}  // namespace
