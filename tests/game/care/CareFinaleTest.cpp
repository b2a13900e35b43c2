/*
 * Plays the end of a visit: the cure, the dressing up, the check button, the final buttons and the
 * ways out, by next or by an early exit. Most tests enter a room, report the quests done, have the
 * pet check them, and then press outfits and shared buttons. Timing matters throughout, as hints,
 * pops and button reports run on delays, so the waits are chosen to land just before or just after
 * them. The shared buttons come from one GenericUI instance, so visibility and listener counts are
 * checked to show that a visit cleans up after itself. Analytics lines, sound starts and the saved
 * record serve as evidence of what happened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/tutorial/Tutorial.h"
#include "components/ui/GenericUI.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "levels/LevelsEnum.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/image/Png.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/services/Analytics.h"
#include "runtime/storage/Record.h"

namespace {

using Q = QuestEnum;

// These are the care ids given to enterRoom, and they also serve as the index of the pet's entry
// in the saved outfit lists.
constexpr int PUPPY = 0;
constexpr int KITTY = 1;
constexpr int PONY = 2;
constexpr int CHIPMUNK = 4;
constexpr int BEAR = 5;
// The cure's cross-fade and bursts are over by then.
constexpr double CURE_TIME = 1.6;
// An outfit item's reveal from white.
constexpr double REVEAL_TIME = 0.8;
// A shared button reports its press this long after the release.
constexpr double BUTTON_REPORT = 0.3;
// The final buttons come 0.5 s after the check press; the last of them ends its pop 0.8 s later.
constexpr double FINAL_DELAY = 0.5;
// The last button starts 0.3 s after the first and grows for 0.5 s, which makes 0.8 s.
constexpr double LAST_POP_END = 0.8;

// One list serves all the rooms, so a pet is also told of quests that belong to other pets'
// treatments.
const char* const EVERY_QUEST[] = {
    Q::QUEST_BUBBLES,   Q::QUEST_DIRT,     Q::QUEST_WET,          Q::QUEST_THERMO,
    Q::QUEST_INJECTION, Q::QUEST_SPRAY,    Q::QUEST_DISINFECTION, Q::QUEST_BANDAGES,
    Q::QUEST_THISTLES,  Q::QUEST_XRAY,     Q::QUEST_WHISKERS,     Q::QUEST_PLASTERS,
    Q::QUEST_HOOVES,    Q::QUEST_POLISH,   Q::QUEST_CREAM,        Q::QUEST_CAGE,
    Q::QUEST_EYE_DROPS, Q::QUEST_EYE_WIPE, Q::QUEST_PILL,         Q::QUEST_POOP,
    Q::QUEST_ICEBERG,   Q::QUEST_FROST,    Q::QUEST_AIR,          Q::QUEST_NO_BUBBLES};

std::shared_ptr<GenericButton> button(const char* key) {
  return GenericUI::getInstance()->getButton(key);
}

// An object counts as shown when it and all its ancestors are visible. Alpha, scale and position
// are not looked at, so a button still at scale 0 passes.
bool shown(const rt::DisplayObject& object) {
  for (const rt::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

// The cure, the dressing up, the check and the final buttons of a treatment room, played by the
// finger on the shelf and the shared buttons; the treatment itself is skipped by reporting every
// quest done on the pet.
class CareFinaleTest : public CareRoomTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because the log is placed in the data folder of the test.
    CareRoomTest::SetUp();
    rt::Analytics::getInstance().setLogFile(dataFolder() / "analytics.jsonl");
  }

  void cure() {
    // Completing quests only records them; the cure starts when the pet checks its quests, so the
    // order of these two steps matters.
    for (const char* quest : EVERY_QUEST)
      pet().completeQuest(quest);
    pet().checkQuests();
    wait(CURE_TIME);
  }
  // A finger on the collection's picture where it is drawn, as near its middle as that allows.
  void tapCollection(const char* key) {
    const auto view = std::dynamic_pointer_cast<rt::Container>(item(key)->view());
    ASSERT_NE(view, nullptr) << key;
    // The whole view is the fallback when no child named item_ is visible. If several are visible,
    // the last one in display order is used.
    std::shared_ptr<rt::DisplayObject> picture = view;
    for (const auto& child : view->children())
      if (child->name().starts_with("item_") && child->visible()) picture = child;
    const auto bounds = picture->getBounds(nullptr);
    const rt::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // The middle of the bounds may fall on an empty part of the picture, so the bounds are sampled
    // every 2 units and the drawn point nearest the middle is kept. Bounds of 100 by 60 give 50
    // times 30, or 1500 samples.
    std::optional<rt::Point> best;
    for (double y = bounds.y; y < bounds.y + bounds.height; y += 2)
      for (double x = bounds.x; x < bounds.x + bounds.width; x += 2)
        if (picture->hitTestPoint(x, y, true) &&
            (!best || std::hypot(x - middle.x, y - middle.y) <
                          std::hypot(best->x - middle.x, best->y - middle.y)))
          best = rt::Point{x, y};
    ASSERT_TRUE(best) << key << " draws nothing";
    host->move(*best);
    host->tap(*best);
  }
  // Waits out the reveal after each press, so that presses do not overlap. A count of 0 presses
  // nothing, which the outfit table below uses for a pet without that kind of outfit.
  void pressCollection(const char* key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      tapCollection(key);
      wait(REVEAL_TIME);
    }
  }
  // The extra 0.05 s puts the test just past the report, so the button's effect has begun but
  // anything it delays is still to come.
  void pressButton(const char* key) {
    pressOn(*button(key));
    wait(BUTTON_REPORT + 0.05);
  }
  // Cured, one outfit press, the check pressed and the final buttons popped in.
  void toFinalButtons(int careId) {
    enterRoom(careId);
    cure();
    pressCollection(ToolsEnum::CLOTHES_TOOL);
    wait(0.5);
    pressButton(GenericUI::CHECK_BUTTON);
    wait(FINAL_DELAY + LAST_POP_END);
  }
  // Counts the lines that contain the text between quotes, so a longer entry that merely includes
  // the words does not match. A log that cannot be opened counts as 0.
  int analyticsCount(const std::string& text) const {
    std::ifstream log(dataFolder() / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(log, line);)
      n += line.find("\"" + text + "\"") != std::string::npos ? 1 : 0;
    return n;
  }
  int outfitOf(const char* component) const {
    // The parameter hides the inherited component() template, so this-> is needed to reach it. The
    // id is -1 when nothing is worn.
    return this->component<GalleryComponent>(component)->getCurrentItemID();
  }
  bool anythingShownOn(const char* layerName) const {
    // Looks at the direct children only; a visible child counts even if everything inside it is
    // hidden.
    for (const auto& child : layer(layerName)->children())
      if (child->visible()) return true;
    return false;
  }
};

TEST_F(CareFinaleTest, TheCureLogsItsEventOnceAndPointsAtTheCollectionsTwoSecondsLater) {
  enterRoom(PUPPY);
  const auto tutorial = state->getTutorial();
  cure();
  EXPECT_EQ(analyticsCount("User completed puppy caring stage"), 1);
  EXPECT_FALSE(button(GenericUI::CHECK_BUTTON)->visible()) << "the cure alone shows no check";
  EXPECT_FALSE(tutorial->isShowing);
  // The cure has already used 1.6 s, so the remaining 0.5 s brings the clock to 2.1 s, just past
  // the moment the hint is due.
  wait(2.1 - CURE_TIME);
  EXPECT_TRUE(tutorial->isShowing) << "the hand points at the outfits";
  // All quests are still done, so this check could trigger the cure a second time; the log must
  // still hold a single line.
  pet().checkQuests();
  wait(CURE_TIME);
  EXPECT_EQ(analyticsCount("User completed puppy caring stage"), 1) << "a second cure logs nothing";
}

TEST_F(CareFinaleTest, AnOutfitPressBeforeTheHintCancelsIt) {
  enterRoom(PUPPY);
  const auto tutorial = state->getTutorial();
  cure();
  pressCollection(ToolsEnum::CLOTHES_TOOL);
  // By now 1.6 + 0.8 + 1 = 3.4 s have passed since the cure, well beyond the 2 s after which the
  // hint would have appeared.
  wait(1);
  EXPECT_FALSE(tutorial->isShowing);
  EXPECT_EQ(state->getCurrentTool(), tool(ToolsEnum::CLOTHES_TOOL));
  EXPECT_FALSE(level->menu->getItems().front()->locked()) << "the outfits leave the shelf open";
}

TEST_F(CareFinaleTest, TheCheckButtonPopsInAtItsPlaceOnTheFirstOutfitPressOnly) {
  enterRoom(PUPPY);
  cure();
  const auto check = button(GenericUI::CHECK_BUTTON);
  // Tapped without waiting for the reveal, since the check button has to be there right after the
  // press.
  tapCollection(ToolsEnum::CLOTHES_TOOL);
  EXPECT_TRUE(shown(*check));
  EXPECT_EQ(check->parent(), layer(Displayer::UI_LAYER).get());
  EXPECT_EQ(check->x(), 794);
  EXPECT_EQ(check->y(), 723);
  wait(0.3);
  tapCollection(ToolsEnum::ACCESORIES_TOOL);
  // Started again, the pop would run 0.5 s from this press.
  wait(0.25);
  // The first press is 0.55 s old and the second 0.25 s. A pop started by the first is over, while
  // one restarted by the second would still be running.
  EXPECT_FALSE(rt::tween::isTweening(check));
  EXPECT_DOUBLE_EQ(check->scaleX(), 1);
  EXPECT_DOUBLE_EQ(check->scaleY(), 1);
  pressCollection(ToolsEnum::CLOTHES_TOOL);
  EXPECT_DOUBLE_EQ(check->scaleX(), 1);
  EXPECT_EQ(check->x(), 794);
  EXPECT_EQ(check->y(), 723);
  // Three outfit presses have been made, so a listener added on each of them would show up as a
  // count of 3.
  EXPECT_EQ(check->pressed.numListeners(), 1u) << "one check press ends the dressing up";
}

TEST_F(CareFinaleTest, TheFinalButtonsPopInOneAfterAnotherToTheirScalesAndPlaces) {
  enterRoom(PUPPY);
  cure();
  pressCollection(ToolsEnum::CLOTHES_TOOL);
  wait(0.5);
  pressButton(GenericUI::CHECK_BUTTON);
  EXPECT_FALSE(button(GenericUI::CHECK_BUTTON)->visible());
  EXPECT_EQ(analyticsCount("User completed puppy clothing stage"), 1);
  // The final buttons are timed from the report of the check press. That was 0.05 s ago, so this
  // wait reaches 0.15 s, still ahead of the 0.5 s delay.
  wait(0.1);
  EXPECT_FALSE(button(GenericUI::NEXT_BUTTON)->visible()) << "the shelf slides out first";
  const int stars = startsOf("sound.final_stars");
  // Reaches 0.55 s after the report: the first button is growing, while the second, due 0.1 s
  // after it, has not begun.
  wait(0.4);
  EXPECT_EQ(startsOf("sound.final_stars"), stars + 1) << "the second final burst";
  const double S = DisplayUtils::INTERFACE_SCALE;
  struct Case {
    const char* key;
    double scale;
    double delay;
  };
  // Each button starts 0.1 s after the one before it. The scales differ, so a pop that simply
  // ended at 1 would be caught for all but the thumbnails.
  const Case cases[] = {{GenericUI::NEXT_BUTTON, 1.8 * S, 0},
                        {GenericUI::THUMBS_BUTTON, 1, 0.1},
                        {GenericUI::RATE_APP_BUTTON, S, 0.2},
                        {GenericUI::CAMERA_ROLL_BUTTON, S, 0.3}};
  for (const auto& c : cases) {
    const auto b = button(c.key);
    EXPECT_TRUE(shown(*b)) << c.key;
    EXPECT_EQ(b->parent(), layer(Displayer::UI_LAYER).get()) << c.key;
    // The first button has no delay and has already begun to grow, so a scale of 0 is expected
    // only of the others.
    if (c.delay > 0) {
      EXPECT_DOUBLE_EQ(b->scaleX(), 0) << c.key << " waits for its turn";
    }
  }
  wait(LAST_POP_END);
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(button(c.key)->scaleX(), c.scale) << c.key;
    EXPECT_DOUBLE_EQ(button(c.key)->scaleY(), c.scale) << c.key;
  }

  const auto next = button(GenericUI::NEXT_BUTTON);
  const auto thumbs = button(GenericUI::THUMBS_BUTTON);
  const auto rate = button(GenericUI::RATE_APP_BUTTON);
  const auto camera = button(GenericUI::CAMERA_ROLL_BUTTON);
  // Places are read after the pops, because they depend on the sizes of the buttons, and are cut
  // to whole units. The column is built upwards from next with gaps of 10: if next were 100 high
  // and rate 80, rate would stand at 698 - 40 - 50 - 10 = 598.
  EXPECT_EQ(next->x(), std::trunc(1024 - next->width() + 20));
  EXPECT_EQ(next->y(), 698);
  EXPECT_EQ(thumbs->x(), std::trunc(thumbs->width() / 2 + 10));
  EXPECT_EQ(thumbs->y(), 658);
  EXPECT_EQ(rate->x(), next->x());
  EXPECT_EQ(rate->y(), std::trunc(698 - rate->height() / 2 - next->height() / 2 - 10));
  EXPECT_EQ(camera->x(), rate->x());
  EXPECT_EQ(camera->y(), std::trunc(rate->y() - rate->height() / 2 - camera->height() / 2 - 10));
  EXPECT_EQ(camera->pressed.numListeners(), 1u);
  EXPECT_EQ(GenericUI::getInstance()->nextBtnPressed->numListeners(), 1u);
}

TEST_F(CareFinaleTest, NextStoresTheOutfitShownAndMinusOneForNone) {
  struct Case {
    int careId;
    int clothesPresses;
    int accessoryPresses;
    // Press the clothes on until they are bare again.
    bool clothesBackToNone;
    int clothing;
    int accessory;
  };
  // The stored number is the count of presses less one: two clothes presses give 1, three
  // accessory presses give 2, and none gives -1. The fourth case presses the clothes until they
  // are off again, so it also expects -1.
  const Case cases[] = {
      {PUPPY, 1, 0, false, 0, -1},    {PUPPY, 2, 3, false, 1, 2}, {BEAR, 0, 1, false, -1, 0},
      {PUPPY, 1, 1, true, -1, 0},     {PONY, 1, 0, false, 0, -1}, {PONY, 0, 1, false, -1, 0},
      {CHIPMUNK, 2, 0, false, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("care " + std::to_string(c.careId) + ", clothes " +
                 std::to_string(c.clothesPresses) + ", accessories " +
                 std::to_string(c.accessoryPresses));
    enterRoom(c.careId);
    cure();
    pressCollection(ToolsEnum::CLOTHES_TOOL, c.clothesPresses);
    pressCollection(ToolsEnum::ACCESORIES_TOOL, c.accessoryPresses);
    // The bound of 20 presses keeps the loop finite should the clothes not come round to bare.
    for (int i = 0; c.clothesBackToNone && i < 20 && outfitOf(ToolsEnum::CLOTHING_COMPONENT) != -1;
         ++i)
      pressCollection(ToolsEnum::CLOTHES_TOOL);
    pressButton(GenericUI::CHECK_BUTTON);
    wait(FINAL_DELAY + LAST_POP_END);
    pressButton(GenericUI::NEXT_BUTTON);

    // The record is opened anew from the data folder, so the values compared are those that were
    // saved, not ones held by the running game.
    const auto record = rt::Record::open(dataFolder(), AppData::RECORD_NAME);
    const auto clothing = record.getIntList("characterClothing");
    const auto accessory = record.getIntList("characterAccesory");
    ASSERT_TRUE(clothing && accessory) << "next saves the outfit";
    // The lists are indexed by care id, so the bear with id 5 needs at least six entries; checking
    // this first keeps the reads below within bounds.
    ASSERT_GT(clothing->size(), static_cast<std::size_t>(c.careId));
    ASSERT_GT(accessory->size(), static_cast<std::size_t>(c.careId));
    EXPECT_EQ((*clothing)[static_cast<std::size_t>(c.careId)], c.clothing);
    EXPECT_EQ((*accessory)[static_cast<std::size_t>(c.careId)], c.accessory);
  }
}

TEST_F(CareFinaleTest, NextEndsTheLevelAndTheExitLeavesNothingOfTheVisit) {
  toFinalButtons(PUPPY);
  int ends = 0;
  // Counting the calls shows that the level ends once, and checking inside the listener covers the
  // values passed along with it.
  level->completed.add([&](bool success, const std::string& type) {
    ++ends;
    EXPECT_TRUE(success);
    EXPECT_EQ(type, LevelsEnum::LEVEL_TYPE_CARE);
  });
  pressButton(GenericUI::NEXT_BUTTON);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(analyticsCount("User exits puppy caring stage"), 1);
  EXPECT_EQ(state->getCurrentTool(), nullptr);
  // The shared buttons outlive the visit, so a listener left behind would answer a press made in a
  // later room.
  EXPECT_EQ(GenericUI::getInstance()->nextBtnPressed->numListeners(), 0u);
  EXPECT_EQ(button(GenericUI::CAMERA_ROLL_BUTTON)->pressed.numListeners(), 0u);
  for (const char* key :
       {GenericUI::NEXT_BUTTON, GenericUI::THUMBS_BUTTON, GenericUI::RATE_APP_BUTTON,
        GenericUI::CAMERA_ROLL_BUTTON, GenericUI::SETTINGS_BUTTON})
    EXPECT_FALSE(button(key)->visible()) << key;
  for (const char* name : {Displayer::BACKGROUND_LAYER, Displayer::CHARACTER_LAYER,
                           Displayer::MENU_LAYER, Displayer::TOOLS_LAYER})
    EXPECT_EQ(layer(name)->numChildren(), 0) << name;
}

TEST_F(CareFinaleTest, AnEarlyExitSoonAfterTheCureLetsNothingOfTheVisitRunOn) {
  enterRoom(BEAR);
  const auto tutorial = state->getTutorial();
  for (const char* quest : EVERY_QUEST)
    pet().completeQuest(quest);
  pet().checkQuests();
  // Shorter than the wait in cure(), so that the exit comes while the hint, due at 2 s, is still
  // pending.
  wait(1);
  // A weak pointer keeps the test from holding the pet alive. If the pet is already gone by the
  // time of the late report, that step is skipped.
  const std::weak_ptr<GenericCharacter> oldPet = level->character();
  state->emergencyExit();
  EXPECT_EQ(level->type, LevelsEnum::LEVEL_TYPE_FAILED);
  EXPECT_EQ(level->fsm.current(), state) << "the early exit changes no state";
  EXPECT_EQ(state->getCurrentTool(), nullptr);
  // Taken right after the exit, as the state that the late report further down must leave
  // untouched.
  const auto restrictions = level->restrictions();

  // This brings the time since the cure to 5 s, so a hint that had not been cancelled would have
  // shown by now.
  wait(4);
  EXPECT_FALSE(tutorial->isShowing) << "no hint due after the cure";
  EXPECT_FALSE(anythingShownOn(Displayer::TUTORIAL_LAYER));
  EXPECT_EQ(analyticsCount("User exits polar bear stage"), 0);
  // A late report of the left pet reopens nothing on the shelf, so no shutter sounds on the map.
  const int shutterSounds = startsOf(SoundBootstrap::SOUND_WINDOW);
  if (const auto left = oldPet.lock()) {
    left->completeQuest(Q::QUEST_ICEBERG);
    left->checkQuests();
  }
  frames(2);
  EXPECT_EQ(level->restrictions(), restrictions);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_WINDOW), shutterSounds);
  EXPECT_EQ(analyticsCount("User completed polar bear caring stage"), 1);
}

// The pliers are put away 0.5 s after their release, and the put-away checks the pet's quests:
// left early, that check must not cure the pet behind the map.
TEST_F(CareFinaleTest, AnEarlyExitCancelsThePliersPutAway) {
  // The round that stays is the control: it proves that the put-away really does cure the pet, so
  // silence in the other round means that it was cancelled.
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left at the release" : "stayed");
    enterRoom(KITTY);
    pressItem(ToolsEnum::PLIER_TOOL);
    ASSERT_EQ(currentTool(), tool(ToolsEnum::PLIER_TOOL));
    lift();
    // The quests are completed after the release and checkQuests is not called here, so the check
    // made by the put-away is what can start the cure.
    for (const char* quest : EVERY_QUEST)
      pet().completeQuest(quest);
    const int stars = startsOf("sound.final_stars");
    if (leave) state->emergencyExit();
    wait(2);
    EXPECT_EQ(startsOf("sound.final_stars"), stars + (leave ? 0 : 1)) << "the cure's burst";
  }
}

TEST_F(CareFinaleTest, AnEarlyExitJustAfterTheCheckBringsNoFinalButtons) {
  enterRoom(PUPPY);
  cure();
  pressCollection(ToolsEnum::CLOTHES_TOOL);
  pressButton(GenericUI::CHECK_BUTTON);
  // The stage is left 0.05 s after the check reported, about 0.45 s before the final buttons and
  // their burst are due.
  const int stars = startsOf("sound.final_stars");
  state->emergencyExit();
  // The map puts the thumbnails back at its own scale.
  const auto thumbs = button(GenericUI::THUMBS_BUTTON);
  thumbs->setScale(0.6);
  // Covers the whole span in which the buttons would have come and popped, so a cancelled sequence
  // can be told from a late one.
  wait(FINAL_DELAY + LAST_POP_END);
  for (const char* key : {GenericUI::NEXT_BUTTON, GenericUI::RATE_APP_BUTTON,
                          GenericUI::CAMERA_ROLL_BUTTON, GenericUI::CHECK_BUTTON})
    EXPECT_FALSE(button(key)->visible()) << key;
  EXPECT_DOUBLE_EQ(thumbs->scaleX(), 0.6) << "the shrink of the thumbnails stops with the stage";
  EXPECT_EQ(startsOf("sound.final_stars"), stars);
  EXPECT_EQ(GenericUI::getInstance()->nextBtnPressed->numListeners(), 0u);
  EXPECT_EQ(button(GenericUI::CAMERA_ROLL_BUTTON)->pressed.numListeners(), 0u);
}

TEST_F(CareFinaleTest, AnEarlyExitInTheDressingUpTakesTheCheckOffAndPutsTheOutfitToolDown) {
  enterRoom(PUPPY);
  cure();
  pressCollection(ToolsEnum::CLOTHES_TOOL);
  state->emergencyExit();
  EXPECT_EQ(state->getCurrentTool(), nullptr);
  EXPECT_FALSE(button(GenericUI::CHECK_BUTTON)->visible());
  EXPECT_EQ(button(GenericUI::CHECK_BUTTON)->pressed.numListeners(), 0u);
}

// Whatever a visit had started when it was left (a tool listened to, the pliers' put-away and the
// hint after the cure still waiting, the final buttons listened to), none of it is left listening
// or waiting afterwards, by either way out.
TEST_F(CareFinaleTest, LeavingAVisitEitherWayLeavesNoListenerOrWaitingCallOfIt) {
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "early exit while the pliers go back" : "next after the final buttons");
    // Stays null in the round that leaves by next, and the checks on its signals are then skipped.
    std::shared_ptr<GenericTool> pliers;
    if (early) {
      enterRoom(KITTY);
      pressItem(ToolsEnum::PLIER_TOOL);
      pliers = currentTool();
      ASSERT_EQ(pliers, tool(ToolsEnum::PLIER_TOOL));
      lift();
      for (const char* quest : EVERY_QUEST)
        pet().completeQuest(quest);
      // The lift left the put-away waiting and this check adds the hint, so the exit has two
      // delayed calls to drop.
      pet().checkQuests();
      ASSERT_TRUE(rt::anim::hasDelayedCallsTo(state.get())) << "the put-away and the hint wait";
    } else {
      toFinalButtons(KITTY);
    }
    // Held weakly, so that it expires as soon as the state lets go of its ties; a shared pointer
    // here would keep them alive and spoil the check.
    const std::weak_ptr<const void> ties = state->visitTies();
    ASSERT_FALSE(ties.expired());
    // The tutorial and the pet are held from here on, so their signals can still be read after the
    // exit has let go of them.
    const auto tutorial = state->getTutorial();
    const auto pet = level->character();
    if (early)
      state->emergencyExit();
    else
      pressButton(GenericUI::NEXT_BUTTON);

    EXPECT_TRUE(ties.expired());
    EXPECT_FALSE(rt::anim::hasDelayedCallsTo(state.get()));
    EXPECT_EQ(level->menuClicked.numListeners(), 0u);
    EXPECT_EQ(tutorial->tutorialNeeded.numListeners(), 0u);
    EXPECT_EQ(pet->questsUpdated.numListeners(), 0u);
    for (const char* key :
         {GenericUI::NEXT_BUTTON, GenericUI::CHECK_BUTTON, GenericUI::CAMERA_ROLL_BUTTON})
      EXPECT_EQ(button(key)->pressed.numListeners(), 0u) << key;
    if (pliers) {
      EXPECT_EQ(pliers->getCompleteSignal().numListeners(), 0u);
      EXPECT_EQ(pliers->getActionSignal().numListeners(), 0u);
    }
  }
}

// The name labels both the failure trace and the picture file of a shape, for example 800x480.
struct Shape {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x = 0 with
// width 10 and another starting at x = 10 are clear of each other.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The check and the final buttons on the screen shapes the game meets: each whole on the screen
// and clear of the others; each picture is written out for a look.
TEST_F(CareFinaleTest, TheCheckAndTheFinalButtonsStandClearOnEveryShape) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "care_finale";
  std::filesystem::create_directories(folder);
  const Shape shapes[] = {{1024, 768}, {1920, 1080}, {2732, 2048}, {2400, 1080},
                          {800, 480},  {768, 1024},  {1000, 1000}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name());
    restart();
    startStage(shape.width, shape.height);
    // The limits are read back from the stage, since the button bounds are measured in its
    // coordinates.
    const int width = host->stage()->stageWidth(), height = host->stage()->stageHeight();
    host->addFrameStep(
        [this](double dt) {
          // The step already runs before a room is entered, while level is still null, hence the
          // guard.
          if (level) level->update(dt);
        },
        rt::FramePhase::AfterLogic);
    level = nullptr;
    enterRoom(PONY);
    cure();
    pressCollection(ToolsEnum::CLOTHES_TOOL);
    wait(0.5);
    // Checks the buttons in the order given. The list of taken areas starts with the shelf items
    // on show and grows by each button checked, so every pair of buttons is compared once: five
    // buttons make ten pairs.
    const auto expectClear = [&](const std::vector<const char*>& keys, const char* phase) {
      std::vector<rt::Rect> taken;
      for (const auto& i : level->menu->getItems())
        if (shown(*i)) taken.push_back(i->view()->getBounds(nullptr));
      for (const char* key : keys) {
        const auto b = button(key)->getBounds(nullptr);
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= width && b.bottom() <= height)
            << phase << ": " << key << " cut off, at " << b.x << "," << b.y << " " << b.width << "x"
            << b.height;
        for (const auto& other : taken)
          EXPECT_FALSE(overlap(b, other)) << phase << ": " << key << " collides";
        taken.push_back(b);
      }
      // Drawn after the checks, which do not stop at a failure, so there is a picture of a bad
      // layout too.
      const auto shot = rt::renderToImage(*host->stage(), width, height, 0);
      std::string error;
      EXPECT_TRUE(rt::writePng(
          *shot, (folder / (std::string(phase) + "_" + shape.name() + ".png")).string(), &error))
          << error;
    };
    expectClear({GenericUI::CHECK_BUTTON, GenericUI::SETTINGS_BUTTON, GenericUI::THUMBS_BUTTON},
                "dressup");
    // The shelf slides out after this press, so the second round looks again at which items are
    // still shown.
    pressButton(GenericUI::CHECK_BUTTON);
    wait(FINAL_DELAY + LAST_POP_END);
    // The thumbnails and the settings button are in both lists, because they remain on the screen
    // beside the final buttons.
    expectClear({GenericUI::NEXT_BUTTON, GenericUI::RATE_APP_BUTTON, GenericUI::CAMERA_ROLL_BUTTON,
                 GenericUI::THUMBS_BUTTON, GenericUI::SETTINGS_BUTTON},
                "final");
  }
}

}  // namespace
