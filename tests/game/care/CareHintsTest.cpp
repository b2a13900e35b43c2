#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/TutorialComponent.h"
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
  bool arrowShown() const {
    const auto arrow = hand().getPointer()->getView()->getChildByName("arrow");
    return arrow->visible() && arrow->alpha() > 0;
  }
  rt::Point hintPointOf(const std::string& tool) const {
    return *component<TutorialComponent>(T::TUTORIAL_COMPONENT)->getPoint(tool);
  }
  // nudge: how far the pointing loop may have taken the hand sideways since it came.
  void expectHandAt(rt::Point at, const std::string& what, double nudge = 0) {
    ASSERT_TRUE(hand().isShowing) << what;
    const auto& pointer = *hand().getPointer();
    EXPECT_EQ(pointer.parent(), layer(Displayer::TUTORIAL_LAYER).get()) << what;
    EXPECT_NEAR(pointer.x(), at.x, nudge + 1e-9) << what;
    EXPECT_DOUBLE_EQ(pointer.y(), at.y) << what;
  }
};

// A child who does nothing is shown the first item 3 s after coming into the room.
TEST_F(CareHintsTest, TheFirstHintComesThreeSecondsAfterEntryAtTheSponge) {
  enterRoom(PUPPY);
  wait(2.9);
  EXPECT_FALSE(hand().isShowing) << "too soon";
  long frame = 0;
  while (!hand().isShowing && frame++ < 12)
    frames(1);
  expectHandAt(handAtSlot(0), "80 right of the sponge and 60 above it");
  EXPECT_EQ(handAtSlot(0).x, 168);
  EXPECT_EQ(handAtSlot(0).y, 180);
}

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

// With a tool in hand the idle hint points at the shelf only once that tool's work is done and
// it is not busy with its own action.
TEST_F(CareHintsTest, AHeldToolBringsTheShelfHintOnlyOnceItsQuestIsDone) {
  struct Case {
    bool questDone, animating;
    bool hint;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    enterRoom(PUPPY);
    pressItem(T::SPONGE_TOOL);
    ASSERT_EQ(currentTool(), tool(T::SPONGE_TOOL));
    if (c.questDone) pet().completeQuest(Q::QUEST_BUBBLES);
    currentTool()->isAnimating = c.animating;
    idle();
    const std::string what =
        std::string(c.questDone ? "done" : "open") + (c.animating ? ", animating" : "");
    if (c.hint)
      expectHandAt(handAtSlot(1), what + ": the shower next, the sponge still in hand");
    else
      EXPECT_FALSE(hand().isShowing) << what;
  }
}

// Picking a tool that is used at one spot of the pet shows the way there while its quest is
// open: a glide for most, a glide and a swipe for the stroking tools.
TEST_F(CareHintsTest, APickedToolShowsTheWayToItsSpotWhileItsQuestIsOpen) {
  struct Case {
    int pet;
    const char* tool;
    std::vector<const char*> done;
    bool hint, swipe;
  };
  const Case cases[] = {
      {PUPPY, T::THERMO_TOOL, {}, true, false},
      {PUPPY, T::THERMO_TOOL, {Q::QUEST_THERMO}, false, false},
      {PUPPY, T::FLEA_SPRAY_TOOL, {}, true, false},
      {PUPPY, T::SPONGE_TOOL, {}, false, false},
      {KITTY, T::STRAIGHTENER_TOOL, {}, true, true},
      {PONY, T::SHINE_SPRAY_TOOL, {}, true, false},
      {BEAR, T::HAMMER_TOOL, {}, true, true},
  };
  for (const auto& c : cases) {
    enterRoom(c.pet);
    complete(c.done);
    // No child reaches the shelf within the hand's first fade.
    wait(0.5);
    pressItem(c.tool);
    const std::string what = std::string(c.tool) + (c.done.empty() ? "" : " after its quest");
    ASSERT_EQ(currentTool(), tool(c.tool)) << what;
    EXPECT_EQ(hand().isShowing, c.hint) << what;
    if (!c.hint) continue;
    const auto& pointer = *hand().getPointer();
    EXPECT_EQ(pointer.parent(), layer(Displayer::TUTORIAL_LAYER).get()) << what;
    const rt::Point start = currentTool()->getPoint();
    // The glide has begun within the frame of the press.
    EXPECT_NEAR(pointer.x(), start.x, 2) << what << ": from the tool";
    EXPECT_NEAR(pointer.y(), start.y, 2) << what << ": from the tool";
    const rt::Point end = hintPointOf(c.tool);
    wait(1.05);
    EXPECT_NEAR(pointer.y(), end.y, 0.5) << what << ": to the pet's spot";
    EXPECT_NEAR(pointer.x(), end.x, 25) << what << ": to the pet's spot, nudging";
    EXPECT_NEAR(pointer.rotation(), c.swipe ? 90 : 0, 0.5) << what << ": turned for a swipe";
    wait(1.05);
    EXPECT_EQ(arrowShown(), c.swipe) << what;
  }
}

TEST_F(CareHintsTest, ThePoopBagShowsTheWayOnlyOnceTheDroppingsAreOut) {
  for (const bool out : {false, true}) {
    enterRoom(BUNNY);
    pet().completeQuest(Q::QUEST_CAGE);
    if (out) {
      component<PillComponent>(T::PILL_COMPONENT)->endHeal();
      wait(3);
      ASSERT_TRUE(component<PillComponent>(T::PILL_COMPONENT)->isPoop);
    }
    pressItem(T::POOP_BIN_TOOL);
    ASSERT_EQ(currentTool(), tool(T::POOP_BIN_TOOL));
    EXPECT_EQ(hand().isShowing, out) << (out ? "droppings out" : "nothing to collect yet");
    if (!out) continue;
    wait(1.05);
    EXPECT_NEAR(hand().getPointer()->y(), hintPointOf(T::POOP_BIN_TOOL).y, 0.5);
  }
}

// After the cure the dress-up hint comes 2 s later, once: a hint shown sooner by the idle
// countdown is stopped then and nothing follows, and a collection pressed first cancels it.
TEST_F(CareHintsTest, TheDressUpHintComesTwoSecondsAfterTheCureOnce) {
  enum class Before { Nothing, IdleHint, CollectionPress };
  for (const auto before : {Before::Nothing, Before::IdleHint, Before::CollectionPress}) {
    const std::string what = before == Before::Nothing    ? "left alone"
                             : before == Before::IdleHint ? "idle hint first"
                                                          : "collection pressed first";
    enterRoom(PUPPY);
    complete({Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_THERMO,
              Q::QUEST_INJECTION, Q::QUEST_SPRAY, Q::QUEST_DISINFECTION, Q::QUEST_BANDAGES});
    pet().checkQuests();
    wait(1);
    if (before == Before::IdleHint) {
      idle();
      expectHandAt(handAtSlot(8), what);
    }
    if (before == Before::CollectionPress) {
      pressItem(T::CLOTHES_TOOL);
      lift();
    }
    wait(1.1);
    if (before == Before::Nothing)
      expectHandAt(handAtSlot(8), what, 20);
    else
      EXPECT_FALSE(hand().isShowing) << what;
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

namespace {

// The hand is drawn over the room; once every layer takes input again (a window closed, a level
// button pressed), a finger on what lies under the hand must still reach it.
TEST_F(CareHintsTest, APressUnderTheHintHandReachesWhatLiesBelow) {
  enterRoom(PUPPY);
  Displayer::getInstance()->activateAllLayers();
  hand().pointToShelf(0, 0);
  const rt::Point sponge = itemPoint(T::SPONGE_TOOL);
  hand().getPointer()->setPosition(sponge.x, sponge.y);
  frames(1);
  ASSERT_TRUE(hand().getPointer()->hitTestPoint(sponge.x, sponge.y, true));
  pressItem(T::SPONGE_TOOL);
  EXPECT_EQ(currentTool(), tool(T::SPONGE_TOOL));
}

}  // namespace
