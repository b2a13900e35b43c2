#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../EveryQuest.h"
#include "CareRoomTest.h"
#include "components/ToolContact.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/DirtCheckerComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/ShineComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/input/Drag.h"
#include "tools/PlasterTool.h"
#include "tools/PolishTool.h"
#include "tools/SeringeTool.h"

namespace {

constexpr int PUPPY = 0, KITTY = 1, PONY = 2, BUNNY = 3, CHIPMUNK = 4, BEAR = 5;

class CareToolReleaseTest : public CareRoomTest {
 protected:
  std::shared_ptr<rt::Container> toolsLayer() const { return layer(Displayer::TOOLS_LAYER); }
  void open(const std::string& key) {
    level->menu->unrestrict(key);
    frames(1);
  }
  // Every quest of every pet done but the one named.
  void doAllBut(const std::string& left) {
    for (const auto& q : everyQuest())
      if (q != left) pet().completeQuest(q);
  }
  bool shelfLocked() const { return level->menu->getItems().front()->locked(); }
  void expectPutAway(const std::string& key) {
    EXPECT_EQ(currentTool(), nullptr) << key;
    EXPECT_EQ(toolsLayer()->numChildren(), 0) << key;
    EXPECT_FALSE(shelfLocked()) << key;
    EXPECT_TRUE(item(key)->visible()) << key << ": its item is back";
  }
  void expectWaiting(const std::string& key) {
    EXPECT_EQ(currentTool(), tool(key)) << key;
    EXPECT_EQ(tool(key)->parent(), toolsLayer().get()) << key;
    EXPECT_TRUE(shelfLocked()) << key;
    EXPECT_FALSE(item(key)->visible()) << key;
  }
  void finish() {
    currentTool()->getCompleteSignal().dispatch();
    frames(1);
  }
  int finalStars() const { return startsOf("sound.final_stars"); }
};

// The put-away asks the pet first, so the cure comes while the tool is still out; the tool's
// item then comes back onto a shelf that already holds the treatments back.
TEST_F(CareToolReleaseTest, TheLastTreatmentCuresBeforeTheToolGoesAndItsItemReturnsHeldBack) {
  enterRoom(PUPPY);
  doAllBut("");
  pressItem(ToolsEnum::SPONGE_TOOL);
  const auto sponge = currentTool();
  int cures = 0;
  bool toolOutAtCure = false;
  const auto watcher = std::make_shared<int>();
  pet().questsCompleted.add(watcher, [&] {
    ++cures;
    toolOutAtCure = state->getCurrentTool() == sponge && sponge->parent() != nullptr;
  });
  lift();
  EXPECT_EQ(cures, 1);
  EXPECT_TRUE(toolOutAtCure);
  expectPutAway(ToolsEnum::SPONGE_TOOL);
  EXPECT_TRUE(item(ToolsEnum::SPONGE_TOOL)->blocked());
  EXPECT_FALSE(item(ToolsEnum::CLOTHES_TOOL)->blocked());
}

// Tools whose completion ends their turn: put away at once, with what each leaves on the pet.
TEST_F(CareToolReleaseTest, ACompletedToolIsPutAwayAndTheStageFinishesItsWork) {
  struct Case {
    int pet;
    const char* key;
    const char* questAfter;  // done by the completion itself, or none
  };
  const Case cases[] = {
      {PUPPY, ToolsEnum::THERMO_TOOL, nullptr},
      {BUNNY, ToolsEnum::EYE_DROPS_TOOL, nullptr},
      {CHIPMUNK, ToolsEnum::COOLER_TOOL, nullptr},
      {KITTY, ToolsEnum::XRAY_TOOL, QuestEnum::QUEST_XRAY},
      {BEAR, ToolsEnum::AEROSOL_TOOL, QuestEnum::QUEST_AIR},
  };
  for (const auto& c : cases) {
    enterRoom(c.pet);
    open(c.key);
    pressItem(c.key);
    ASSERT_EQ(currentTool(), tool(c.key)) << c.key;
    finish();
    expectPutAway(c.key);
    if (c.questAfter) {
      EXPECT_TRUE(pet().checkQuest(c.questAfter)) << c.key;
    }
    lift();
  }
}

// The aerosol's own quest is the bear's last: the stage's second look at the quests cures it.
TEST_F(CareToolReleaseTest, TheAerosolCompletingTheBearsLastQuestCuresItOnce) {
  enterRoom(BEAR);
  doAllBut(QuestEnum::QUEST_AIR);
  open(ToolsEnum::AEROSOL_TOOL);
  pressItem(ToolsEnum::AEROSOL_TOOL);
  finish();
  host->wait(2);
  EXPECT_EQ(finalStars(), 1);
  EXPECT_FALSE(item(ToolsEnum::CLOTHES_TOOL)->blocked()) << "the collections open";
}

// A reading takes the mouth once; the put-away after it lets the next reading take it again.
TEST_F(CareToolReleaseTest, TheThermometerCanReadAgainAfterItIsPutAway) {
  enterRoom(PUPPY);
  const auto thermo = component<ThermoComponent>(ToolsEnum::THERMO_COMPONENT);
  const auto hints = component<TutorialComponent>(ToolsEnum::TUTORIAL_COMPONENT);
  const auto mouth = hints->getPoint(ToolsEnum::THERMO_TOOL);
  ASSERT_TRUE(mouth);
  const auto reading = [&] {
    rt::Point p = *mouth;
    return ToolContact::counts(thermo->checkCollision(p));
  };
  pressItem(ToolsEnum::THERMO_TOOL);
  ASSERT_TRUE(reading());
  EXPECT_FALSE(reading()) << "one reading per use";
  finish();
  EXPECT_TRUE(reading());
}

// The plaster's completion frees the shelf and asks the pet, so the pony's last plaster cures it
// at once rather than at some later put-away.
TEST_F(CareToolReleaseTest, TheLastPlasterCuresThePetAtOnce) {
  {
    enterRoom(PONY);
    doAllBut(QuestEnum::QUEST_PLASTERS);
    pressItem(ToolsEnum::PLASTER_TOOL);
    lift();
    pet().completeQuest(QuestEnum::QUEST_PLASTERS);
    finish();
    EXPECT_FALSE(shelfLocked()) << level->id();
    EXPECT_EQ(currentTool(), tool(ToolsEnum::PLASTER_TOOL)) << "the empty plaster stays";
    EXPECT_FALSE(item(ToolsEnum::CLOTHES_TOOL)->blocked()) << level->id() << ": cured at once";
    host->wait(2);
    EXPECT_EQ(finalStars(), 1);
  }
}

// After an injection the syringe waits where it snapped; a press on it takes it up again.
TEST_F(CareToolReleaseTest, TheSyringeWaitsAfterAnInjectionUntilPressedAgain) {
  enterRoom(PUPPY);
  pressItem(ToolsEnum::SERINGE_TOOL);
  const auto syringe = std::dynamic_pointer_cast<SeringeTool>(currentTool());
  syringe->setCoords({500, 400});
  syringe->animate();
  host->wait(0.6);
  expectWaiting(ToolsEnum::SERINGE_TOOL);
  lift();
  expectWaiting(ToolsEnum::SERINGE_TOOL);

  host->press(centreOf(*syringe));
  EXPECT_FALSE(syringe->isIdle) << "in the hand again";
  dragTo({600, 500});
  EXPECT_NEAR(centreOf(*syringe).x, 600, 80) << "it follows the finger";
  lift();
  expectPutAway(ToolsEnum::SERINGE_TOOL);
}

// The polish waits after its strokes just as the syringe does after an injection (the pony: its
// one hoof leaves the quest open, so the wait runs its full length).
TEST_F(CareToolReleaseTest, ThePolishWaitsAfterItsStrokesUntilPressedAgain) {
  enterRoom(PONY);
  const auto wetting = component<WettingComponent>(ToolsEnum::WETTING_COMPONENT);
  for (auto& spot : wetting->getDirtiness())
    spot.isWashable = true;
  wetting->doWash(pet());
  host->wait(1);
  ASSERT_TRUE(wetting->getDirtComplete());
  open(ToolsEnum::POLISH_TOOL);
  pressItem(ToolsEnum::POLISH_TOOL);
  const auto polish = std::dynamic_pointer_cast<PolishTool>(currentTool());
  ASSERT_NE(polish, nullptr);
  polish->getMouseUp().removeAll();
  rt::stopDrag();
  lift();
  finish();
  expectWaiting(ToolsEnum::POLISH_TOOL);
  const std::size_t pressListeners = polish->pointer().mouseDown.numListeners();
  const double leftAt = polish->x();
  host->press(centreOf(*polish));
  EXPECT_EQ(currentTool(), polish);
  EXPECT_EQ(polish->pointer().mouseDown.numListeners(), pressListeners - 1)
      << "the waiting press is used up";
  EXPECT_NE(polish->x(), leftAt) << "taken into the hand again";
}

// A plaster let go off the wounds waits; once the countdown marks it disposable, the next
// release drops it and gives the item back.
TEST_F(CareToolReleaseTest, APlasterLetGoOffTheWoundsWaitsThenGoesWhenDisposable) {
  enterRoom(PONY);
  pressItem(ToolsEnum::PLASTER_TOOL);
  lift();
  const auto plaster = std::dynamic_pointer_cast<PlasterTool>(currentTool());
  ASSERT_NE(plaster, nullptr);
  plaster->setPlaster("plaster_view_1");
  level->menu->unlockMenu();
  moveTo({512, 700});
  host->press({512, 700});
  plaster->activate();
  frames(1);
  lift();
  expectWaiting(ToolsEnum::PLASTER_TOOL);
  EXPECT_TRUE(plaster->isIdle);

  host->press(centreOf(*plaster));
  EXPECT_FALSE(plaster->isIdle) << "taken up again";
  plaster->isDisposable = true;
  lift();
  expectPutAway(ToolsEnum::PLASTER_TOOL);
  EXPECT_FALSE(plaster->hasCurrentBandage()) << "the plaster is dropped";
}

// The x-ray waits after each bone but the last, ignoring the shelf, until it is pressed.
TEST_F(CareToolReleaseTest, TheXrayWaitsAfterEachBoneUntilPressed) {
  enterRoom(CHIPMUNK);
  const auto bones = component<XrayComponent>(ToolsEnum::XRAY_COMPONENT);
  pressItem(ToolsEnum::XRAY_TOOL);
  const auto xray = currentTool();
  for (int bone = 0; bone < 2; ++bone) {
    // Snapped onto a bone as the x-ray does: busy, deaf to the finger that lifts meanwhile.
    xray->isActive = true;
    xray->getMouseUp().removeAll();
    rt::stopDrag();
    lift();
    xray->getActionSignal().dispatch();
    expectWaiting(ToolsEnum::XRAY_TOOL);
    pressItem(ToolsEnum::SPONGE_TOOL);
    lift();
    EXPECT_EQ(currentTool(), xray) << "the shelf is ignored while it waits";
    EXPECT_TRUE(item(ToolsEnum::SPONGE_TOOL)->visible());
    host->press(centreOf(*xray));
    EXPECT_FALSE(xray->isActive) << "taken up again";
  }
  EXPECT_FALSE(bones->areBonesFixed());
  finish();
  EXPECT_TRUE(bones->areBonesFixed());
  expectPutAway(ToolsEnum::XRAY_TOOL);
}

// The pliers go at once; their put-away follows half a second later.
TEST_F(CareToolReleaseTest, ThePliersArePutAwayHalfASecondAfterTheRelease) {
  enterRoom(KITTY);
  pressItem(ToolsEnum::PLIER_TOOL);
  lift();
  EXPECT_EQ(currentTool(), tool(ToolsEnum::PLIER_TOOL));
  EXPECT_TRUE(shelfLocked());
  host->wait(0.4);
  EXPECT_TRUE(shelfLocked());
  host->wait(0.15);
  expectPutAway(ToolsEnum::PLIER_TOOL);
}

// The sponge and the two sprays give one star burst on release once their work shows, and only
// once in a visit.
TEST_F(CareToolReleaseTest, AReleaseBurstsOnceAVisitWhenTheWorkShows) {
  struct Case {
    int pet;
    const char* key;
    const char* what;
    std::function<void()> prepare;
    int bursts;
  };
  const auto soapAll = [this](bool all) {
    auto& spots = component<WettingComponent>(ToolsEnum::WETTING_COMPONENT)->getDirtiness();
    ASSERT_GT(spots.size(), 1u);
    for (auto& spot : spots)
      spot.isWashable = true;
    if (!all) spots.front().isWashable = false;
    component<DirtCheckerComponent>(ToolsEnum::DIRT_CHECKER_COMPONENT)->checkDirt();
  };
  const Case cases[] = {
      {PUPPY, ToolsEnum::SPONGE_TOOL, "every dirt spot soaped", [&] { soapAll(true); }, 1},
      {PUPPY, ToolsEnum::SPONGE_TOOL, "one spot left unsoaped", [&] { soapAll(false); }, 0},
      {PUPPY, ToolsEnum::FLEA_SPRAY_TOOL, "the fleas sprayed",
       [this] { component<FleasComponent>(ToolsEnum::FLEAS_COMPONENT)->sprayed = true; }, 1},
      {PUPPY, ToolsEnum::FLEA_SPRAY_TOOL, "no flea sprayed", [] {}, 0},
      {PONY, ToolsEnum::SHINE_SPRAY_TOOL, "the coat sprayed",
       [this] { component<ShineComponent>(ToolsEnum::SHINE_COMPONENT)->sprayed = true; }, 1},
  };
  for (const auto& c : cases) {
    enterRoom(c.pet);
    c.prepare();
    const int before = startsOf("sound.stars_caring_1");
    for (int use = 0; use < 2; ++use) {
      pressItem(c.key);
      lift();
      ASSERT_EQ(currentTool(), nullptr) << c.key << " put away";
    }
    EXPECT_EQ(startsOf("sound.stars_caring_1") - before, c.bursts) << c.key << ": " << c.what;
  }
}

// The thermometer's reading step bursts at the pet's mouth and ends nothing.
TEST_F(CareToolReleaseTest, TheThermometersReadingBurstsAtTheMouth) {
  enterRoom(PUPPY);
  pressItem(ToolsEnum::THERMO_TOOL);
  const int before = startsOf("sound.stars_caring_1");
  currentTool()->getActionSignal().dispatch();
  frames(1);
  EXPECT_EQ(startsOf("sound.stars_caring_1") - before, 1);
  EXPECT_EQ(currentTool(), tool(ToolsEnum::THERMO_TOOL)) << "a step ends nothing";
}

// A finished set of the chipmunk's bandages points the hint hand back at the shelf.
TEST_F(CareToolReleaseTest, AFinishedBandageSetPointsAtTheShelf) {
  enterRoom(CHIPMUNK);
  const auto bones = component<XrayComponent>(ToolsEnum::XRAY_COMPONENT);
  for (int i = 0; i < 10 && !bones->areBonesFixed(); ++i)
    bones->completeXray();
  const auto cream = component<CreamComponent>(ToolsEnum::CREAM_COMPONENT);
  for (int i = 0; i < 20 && !cream->getComplete(); ++i)
    cream->applyCream(pet());
  ASSERT_TRUE(cream->getComplete());
  open(ToolsEnum::MULTIPLE_BANDAGE_TOOL);
  pressItem(ToolsEnum::MULTIPLE_BANDAGE_TOOL);
  lift();
  const auto choices = allOf(layer(Displayer::CONSOLE_LAYER), "ColorConsoleItem");
  ASSERT_FALSE(choices.empty());
  tapAt(centreOf(*choices.front()));
  pressItem(ToolsEnum::MULTIPLE_BANDAGE_TOOL);
  const auto bandage = tool(ToolsEnum::MULTIPLE_BANDAGE_TOOL);
  ASSERT_EQ(currentTool(), bandage);
  state->getTutorial()->stopTutorial();
  ASSERT_FALSE(state->getTutorial()->isShowing);
  bandage->getActionSignal().dispatch();
  EXPECT_TRUE(state->getTutorial()->isShowing);
}

}  // namespace
