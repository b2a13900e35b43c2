#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/display/Stage.h"
#include "tools/AerosolTool.h"
#include "tools/BandageTool.h"

namespace {

using Q = QuestEnum;
using T = ToolsEnum;

constexpr int PUPPY = 0, KITTY = 1, PONY = 2, BUNNY = 3, CHIPMUNK = 4, BEAR = 5;

const PetTable& tableOf(int pet) {
  const PetTable* tables[] = {&PuppyCharacter::table(),    &KittyCharacter::table(),
                              &PonyCharacter::table(),     &BunnyCharacter::table(),
                              &ChipmunkCharacter::table(), &BearCharacter::table()};
  return *tables[pet];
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
  // Every quest of the pet's level done and open to the tools, but `left`.
  void completeAllBut(int of, const char* left) {
    for (const auto& q : tableOf(of).quests)
      if (std::string(q.quest) != left) {
        pet().completeQuest(q.quest);
        level->liftRestriction(q.quest);
      }
  }
  static bool ringShows(const Tutorial& of) {
    const auto& pointer = *of.getPointer();
    const auto ring = pointer.getView()->getChildByName("press");
    return pointer.visible() && pointer.alpha() > 0.5 && ring->visible() && ring->alpha() > 0.5;
  }
  static rt::Point ringMiddle(const Tutorial& of) {
    return centreOf(*of.getPointer()->getView()->getChildByName("press"));
  }
  // Where the ring showed, frame by frame, over one showing of the gesture.
  std::vector<rt::Point> watchGesture(double seconds = 12) { return watchGesture(hand(), seconds); }
  std::vector<rt::Point> watchGesture(const Tutorial& of, double seconds = 12) {
    std::vector<rt::Point> pressed;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      frames(1);
      if (ringShows(of))
        pressed.push_back(ringMiddle(of));
      else if (!pressed.empty())
        break;
    }
    return pressed;
  }
  static bool inside(rt::Point p, const rt::DisplayObject& o, double margin = 0) {
    const auto b = o.getBounds(nullptr);
    return p.x >= b.x - margin && p.x <= b.x + b.width + margin && p.y >= b.y - margin &&
           p.y <= b.y + b.height + margin;
  }
  // The shelf item under the point, if any.
  std::shared_ptr<BasicListItem> itemUnder(rt::Point p) const {
    for (const auto& i : level->menu->getItems())
      if (inside(p, *i->view())) return i;
    return nullptr;
  }
  // The hand goes down on the item of the tool.
  void expectGestureFrom(const std::string& key, const std::string& what) {
    ASSERT_TRUE(hand().isShowing) << what;
    EXPECT_EQ(hand().getPointer()->parent(), layer(Displayer::TUTORIAL_LAYER).get()) << what;
    const auto pressed = watchGesture();
    ASSERT_FALSE(pressed.empty()) << what << ": the finger never goes down";
    const auto under = itemUnder(pressed.front());
    ASSERT_NE(under, nullptr) << what << ": down on no shelf item";
    EXPECT_EQ(under->id(), key) << what;
  }
};

// A child who does nothing is shown, 3 s after coming into the room, the sponge taken and
// rubbed over the dirt.
TEST_F(CareHintsTest, TheFirstHintComesThreeSecondsAfterEntryAndRubsTheSpongeOverTheDirt) {
  enterRoom(PUPPY);
  wait(2.9);
  EXPECT_FALSE(hand().isShowing) << "too soon";
  long frame = 0;
  while (!hand().isShowing && frame++ < 12)
    frames(1);
  ASSERT_TRUE(hand().isShowing);
  const auto pressed = watchGesture();
  ASSERT_FALSE(pressed.empty());
  EXPECT_EQ(itemUnder(pressed.front()), item(T::SPONGE_TOOL));
  const auto dirt = allOf(level->character(), "Clip");
  int dirtCrossed = 0, turns = 0;
  for (const auto& part : dirt) {
    if (part->name().rfind("dirt_", 0) != 0) continue;
    for (const auto& p : pressed)
      if (inside(p, *part)) {
        ++dirtCrossed;
        break;
      }
  }
  for (std::size_t i = 2; i < pressed.size(); ++i)
    if ((pressed[i].x - pressed[i - 1].x) * (pressed[i - 1].x - pressed[i - 2].x) < 0) ++turns;
  EXPECT_GT(dirtCrossed, 0) << "over the dirt";
  EXPECT_GE(turns, 4) << "back and forth: a rub";
}

// Whatever is left to do, the hand takes a tool this pet's shelf has for it: for each quest of
// each pet, with every other quest done, the finger goes down on an item whose tool serves it.
TEST_F(CareHintsTest, EveryQuestOfEveryPetIsHintedWithAToolItsShelfHas) {
  for (int p = PUPPY; p <= BEAR; ++p) {
    for (const auto& open : tableOf(p).quests) {
      enterRoom(p);
      for (const auto& q : tableOf(p).quests)
        if (q.quest != open.quest) {
          pet().completeQuest(q.quest);
          level->liftRestriction(q.quest);
        }
      // The bag is for what the pill brought out.
      if (open.quest == Q::QUEST_POOP) {
        component<PillComponent>(T::PILL_COMPONENT)->endHeal();
        wait(3);
      }
      hand().stopTutorial();
      idle();
      const std::string what = tableOf(p).viewKey + ", " + open.quest + " left";
      ASSERT_TRUE(hand().isShowing) << what;
      const auto pressed = watchGesture();
      ASSERT_FALSE(pressed.empty()) << what;
      const auto under = itemUnder(pressed.front());
      ASSERT_NE(under, nullptr) << what;
      const auto quests =
          component<TutorialComponent>(T::TUTORIAL_COMPONENT)->getQuests(under->id());
      EXPECT_NE(std::find(quests.begin(), quests.end(), open.quest), quests.end())
          << what << ": the hand takes " << under->id();
    }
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
    hand().stopTutorial();
    idle();
    const std::string what =
        std::string(c.questDone ? "done" : "open") + (c.animating ? ", animating" : "");
    if (c.hint)
      expectGestureFrom(T::SHOWER_TOOL, what + ": the shower next, the sponge still in hand");
    else
      EXPECT_FALSE(hand().isShowing) << what;
  }
}

// Picking a tool shows, from where the finger holds it, the way to the spot and what to do
// there, while its quest is open.
TEST_F(CareHintsTest, APickedToolShowsTheWayToItsSpotWhileItsQuestIsOpen) {
  struct Case {
    int pet;
    const char* tool;
    std::vector<const char*> done;
    bool hint;
  };
  const Case cases[] = {
      {PUPPY, T::THERMO_TOOL, {}, true},       {PUPPY, T::THERMO_TOOL, {Q::QUEST_THERMO}, false},
      {PUPPY, T::FLEA_SPRAY_TOOL, {}, true},   {PUPPY, T::SPONGE_TOOL, {}, true},
      {KITTY, T::STRAIGHTENER_TOOL, {}, true}, {PONY, T::SHINE_SPRAY_TOOL, {}, true},
      {BEAR, T::HAMMER_TOOL, {}, true},
  };
  for (const auto& c : cases) {
    enterRoom(c.pet);
    complete(c.done);
    wait(0.5);
    pressItem(c.tool);
    const std::string what = std::string(c.tool) + (c.done.empty() ? "" : " after its quest");
    ASSERT_EQ(currentTool(), tool(c.tool)) << what;
    EXPECT_EQ(hand().isShowing, c.hint) << what;
    if (!c.hint) continue;
    const auto pressed = watchGesture();
    ASSERT_FALSE(pressed.empty()) << what;
    EXPECT_NEAR(pressed.front().x, host->stage()->pointer().x, 2) << what << ": from the finger";
    EXPECT_NEAR(pressed.front().y, host->stage()->pointer().y, 2) << what << ": from the finger";
    EXPECT_EQ(itemUnder(pressed.back()), nullptr) << what << ": it ends on the pet";
  }
}

// A bandage piece laid, the hand comes back for the next one: from the bandage item to the
// bandage's place.
TEST_F(CareHintsTest, AfterABandagePieceTheHandShowsTheNextPiece) {
  enterRoom(PUPPY);
  complete({Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_THERMO,
            Q::QUEST_INJECTION, Q::QUEST_SPRAY, Q::QUEST_DISINFECTION});
  for (const char* q : {Q::QUEST_INJECTION, Q::QUEST_DISINFECTION})
    level->liftRestriction(q);
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(tool(T::BANDAGE_TOOL));
  ASSERT_NE(bandage, nullptr);
  bandage->colorSelected = true;
  idle();
  expectGestureFrom(T::BANDAGE_TOOL, "a piece from the shelf");
  pressItem(T::BANDAGE_TOOL);
  lift();
  frames(2);
  hand().stopTutorial();
  idle();
  expectGestureFrom(T::BANDAGE_TOOL, "the next piece, the bandage still current");
}

// A plaster follows the finger from its choice and goes back when the finger lifts, so the hand
// carries the first plaster from the open console on to a wound: a tap would only put it back.
TEST_F(CareHintsTest, ThePlasterConsoleHandCarriesAPlasterToAWound) {
  enterRoom(PONY);
  completeAllBut(PONY, Q::QUEST_PLASTERS);
  pressItem(T::PLASTER_TOOL);
  lift();
  const auto choices = allOf(layer(Displayer::CONSOLE_LAYER), "ColorConsoleItem");
  ASSERT_FALSE(choices.empty()) << "the plaster console is open";
  hand().stopTutorial();
  idle();
  ASSERT_TRUE(hand().isShowing);
  const auto pressed = watchGesture();
  ASSERT_FALSE(pressed.empty());
  EXPECT_TRUE(inside(pressed.front(), *choices.front())) << "down on the first plaster";
  std::shared_ptr<rt::DisplayObject> wound;
  for (const auto& part : allOf(level->character(), "Clip"))
    if (part->name().rfind("wound_", 0) == 0 && inside(pressed.back(), *part, 2)) wound = part;
  ASSERT_NE(wound, nullptr) << "lifted on a wound, at " << pressed.back().x << ","
                            << pressed.back().y;

  // Copied: the plaster is laid there, and the hand comes back for the next one, from the shelf.
  hand().stopTutorial();
  host->move(pressed.front());
  host->press(pressed.front());
  dragTo(pressed.back());
  frames(20);
  lift();
  frames(40);
  std::shared_ptr<rt::DisplayObject> laid;
  for (const auto& part : allOf(level->character(), "Clip"))
    if (part->name() == "woundsContainer") laid = part;
  ASSERT_NE(laid, nullptr);
  ASSERT_EQ(std::static_pointer_cast<rt::Container>(laid)->numChildren(), 1) << "one plaster laid";
  ASSERT_EQ(currentTool(), tool(T::PLASTER_TOOL)) << "the empty plaster stays where it was laid";
  hand().stopTutorial();
  idle();
  expectGestureFrom(T::PLASTER_TOOL, "the next plaster");
}

// A plaster let go straight onto a wound goes on it as the finger lifts; nothing is left lying to
// take up again, so the hand shows the next plaster from the shelf.
TEST_F(CareHintsTest, APlasterLetGoOntoAWoundLeavesNothingWaiting) {
  enterRoom(PONY);
  completeAllBut(PONY, Q::QUEST_PLASTERS);
  pressItem(T::PLASTER_TOOL);
  lift();
  const auto choices = allOf(layer(Displayer::CONSOLE_LAYER), "ColorConsoleItem");
  ASSERT_FALSE(choices.empty()) << "the plaster console is open";
  host->move(centreOf(*choices.front()));
  host->press(centreOf(*choices.front()));
  std::shared_ptr<rt::DisplayObject> wound, laid;
  for (const auto& part : allOf(level->character(), "Clip")) {
    if (part->name() == "wound_1") wound = part;
    if (part->name() == "woundsContainer") laid = part;
  }
  ASSERT_TRUE(wound && laid);
  host->release(centreOf(*wound));
  frames(40);
  ASSERT_EQ(std::static_pointer_cast<rt::Container>(laid)->numChildren(), 1) << "laid";
  hand().stopTutorial();
  idle();
  expectGestureFrom(T::PLASTER_TOOL, "the next plaster");
}

// Once a set of the chipmunk's bandage has its colour, the hand carries a piece from the item to
// that set's place (which only its ghost draws), set by set.
TEST_F(CareHintsTest, TheMultipleBandageHandCarriesEachSetToItsPlace) {
  enterRoom(CHIPMUNK);
  completeAllBut(CHIPMUNK, Q::QUEST_BANDAGES);
  const auto bandage = std::dynamic_pointer_cast<BandageTool>(tool(T::MULTIPLE_BANDAGE_TOOL));
  ASSERT_NE(bandage, nullptr);
  bandage->colorSelected = true;
  hand().stopTutorial();
  idle();
  expectGestureFrom(T::MULTIPLE_BANDAGE_TOOL, "the neck's piece");
  hand().stopTutorial();
  idle();
  const auto pressed = watchGesture();
  ASSERT_FALSE(pressed.empty());
  std::shared_ptr<rt::DisplayObject> neck;
  for (const auto& part : allOf(level->character(), "Clip"))
    if (part->name() == "ghostBandages_0") neck = part;
  ASSERT_NE(neck, nullptr);
  EXPECT_TRUE(inside(pressed.back(), *neck))
      << "held on the neck's place, at " << pressed.back().x << "," << pressed.back().y;
}

// The mask standing at the bear shows with its own hand a tap on the middle of its button, and
// the stage's hand shows nothing else while the mask waits and breathes; a tap where the ring
// showed starts the breaths, and after them the stage's hand comes back.
TEST_F(CareHintsTest, TheMaskAtTheBearShowsATapOnItsButtonAndNoOtherHandUntilItIsDone) {
  enterRoom(BEAR);
  for (const char* q : {Q::QUEST_ICEBERG, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_FROST}) {
    pet().completeQuest(q);
    level->liftRestriction(q);
  }
  pressItem(T::AEROSOL_TOOL);
  lift();
  const auto mask = std::dynamic_pointer_cast<AerosolTool>(tool(T::AEROSOL_TOOL));
  ASSERT_NE(mask, nullptr);
  ASSERT_EQ(currentTool(), mask);
  const auto pressed = watchGesture(*mask->getTutorial());
  ASSERT_FALSE(pressed.empty()) << "the mask's hand shows a press";
  const rt::Point button = centreOf(*mask->getView()->getChildByName("onButton"));
  EXPECT_NEAR(pressed.front().x, button.x, 2) << "on the middle of the button";
  EXPECT_NEAR(pressed.front().y, button.y, 2);
  EXPECT_NEAR(pressed.back().x, pressed.front().x, 1e-9) << "a tap, not a drag";
  hand().stopTutorial();
  idle();
  EXPECT_FALSE(hand().isShowing) << "no hint at the shelf while the mask waits";
  tapAt(pressed.front());
  EXPECT_TRUE(mask->isAnimating) << "the tap where the ring showed starts the breaths";
  idle();
  EXPECT_FALSE(hand().isShowing) << "nor while it works";
  wait(12);
  EXPECT_TRUE(pet().checkQuest(Q::QUEST_AIR));
  hand().stopTutorial();
  idle();
  EXPECT_TRUE(hand().isShowing) << "the hand comes back for what is left";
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
    const auto pressed = watchGesture();
    ASSERT_FALSE(pressed.empty());
    std::shared_ptr<rt::DisplayObject> droppings;
    for (const auto& part : allOf(level->character(), "Clip"))
      if (part->name() == "poopHotspot") droppings = part;
    ASSERT_NE(droppings, nullptr);
    EXPECT_TRUE(inside(pressed.back(), *droppings, 2)) << "held on the droppings";
  }
}

// After the cure the dress-up hint comes 2 s later at the first collection, also over a hint
// the idle countdown brought sooner; a collection pressed first cancels it.
TEST_F(CareHintsTest, TheDressUpHintComesTwoSecondsAfterTheCure) {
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
      EXPECT_TRUE(hand().isShowing) << what;
    }
    if (before == Before::CollectionPress) {
      pressItem(T::CLOTHES_TOOL);
      lift();
    }
    wait(1.1);
    if (before == Before::CollectionPress)
      EXPECT_FALSE(hand().isShowing) << what;
    else
      expectGestureFrom(level->menu->getItems()[8]->id(), what);
  }
}

// The hand comes back for the outfits until one is tried, and then shows the check button.
TEST_F(CareHintsTest, TheDressUpHintComesBackUntilAnOutfitIsTriedThenShowsCheck) {
  enterRoom(PUPPY);
  for (const auto* quest :
       {Q::QUEST_BUBBLES, Q::QUEST_NO_BUBBLES, Q::QUEST_DIRT, Q::QUEST_WET, Q::QUEST_THERMO,
        Q::QUEST_INJECTION, Q::QUEST_SPRAY, Q::QUEST_DISINFECTION, Q::QUEST_BANDAGES})
    pet().completeQuest(quest);
  pet().checkQuests();
  idle();
  expectGestureFrom(level->menu->getItems()[8]->id(), "the first collection");
  hand().stopTutorial();
  idle();
  expectGestureFrom(level->menu->getItems()[8]->id(), "again, nothing tried yet");
  pressItem(T::CLOTHES_TOOL);
  lift();
  wait(1);
  hand().stopTutorial();
  idle();
  ASSERT_TRUE(hand().isShowing) << "the check button";
  const auto pressed = watchGesture();
  ASSERT_FALSE(pressed.empty());
  const auto check = GenericUI::getInstance()->getButton(GenericUI::CHECK_BUTTON);
  EXPECT_TRUE(inside(pressed.front(), *check, 2)) << "down on the check button";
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
