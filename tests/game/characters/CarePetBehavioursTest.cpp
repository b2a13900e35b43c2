/*
 * Drives single pets through treatment moments of their own, by dispatching component signals or
 * calling the pet directly, and watches named children of the view. Most of the tests build a pet
 * with place(), fetch children by path with at(), and let time pass by running frames through
 * seconds() or everShown(). A check that follows a dispatch with no frames between demands an
 * immediate effect, while one after a wait covers an animation or a timer. The last test instead
 * builds pets from views with one child taken out and expects an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CarePetStageTest.h"
#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"
#include "components/charactercomps/BruiseComponent.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/PoopComponent.h"
#include "components/charactercomps/ShineComponent.h"

namespace {

class CarePetBehavioursTest : public CarePetStageTest {
 protected:
  // Over the next seconds, is the child ever shown?
  bool everShown(const std::shared_ptr<rt::DisplayObject>& child, double within) {
    // Samples visible() after each frame at 60 frames a second, so 6 seconds means 360 samples. A
    // hit returns at once and leaves the clock at that frame, with the child still shown; only a
    // false result means the whole span has passed.
    for (int frame = 0; frame < static_cast<int>(within * 60); ++frame) {
      host->runFrames(1);
      if (child->visible()) return true;
    }
    return false;
  }
};

TEST_F(CarePetBehavioursTest, TheKittyBlinksOnlyOnceTheInjectionOrAResetStopsItsShiver) {
  // Each way of stopping the shiver gets a kitty of its own, since it has to be seen shivering
  // first.
  for (const bool byReset : {false, true}) {
    const auto kitty = place(maker<KittyCharacter>(), "character.cat_character_view");
    const auto closedEyes = at(*kitty, "sick/eyesClosed");
    EXPECT_FALSE(everShown(closedEyes, 6)) << "no blink while shivering";
    if (byReset) {
      // Reset twice in a row: the checks below must also hold when the second call finds nothing
      // left to stop.
      kitty->reset();
      kitty->reset();
    } else {
      kitty->getComponent("component.injection_component")
          ->questCompleted.dispatch("quest.quest_injection");
    }
    // The != flips the expectation: after the injection (byReset false) the quest must be done,
    // after a reset (byReset true) it must be open.
    EXPECT_TRUE(kitty->checkQuest("quest.quest_injection") != byReset);
    EXPECT_TRUE(everShown(closedEyes, 6)) << (byReset ? "reset" : "injection");
    const auto head = at(*kitty, "sick/head");
    // The head gets 18 frames to settle. Its position is then read twice, 60 frames apart, and
    // compared exactly, so even a tiny leftover movement counts.
    seconds(0.3);
    const double x = head->x(), y = head->y();
    seconds(1);
    EXPECT_EQ(head->x(), x) << "the head holds still";
    EXPECT_EQ(head->y(), y);
  }
}

TEST_F(CarePetBehavioursTest, ThePonysResetLetsGoOfItsShineOnceAndForAll) {
  const auto pony = place(maker<PonyCharacter>(), "character.horse_character_view");
  const auto shine =
      std::dynamic_pointer_cast<ShineComponent>(pony->getComponent("component.shine_component"));
  ASSERT_NE(shine, nullptr);
  // A point in stage coordinates: place() puts the pony at 260, 110, so this is 250, 400 in the
  // pony's own space and 510, 510 on the stage.
  rt::Point point{260 + 250, 110 + 400};
  shine->addShine(point);
  ASSERT_EQ(shine->getStars().size(), 1u);
  shine->questCompleted.dispatch("quest.quest_spray");
  ASSERT_TRUE(pony->checkQuest("quest.quest_spray"));
  // The quest has just been recorded as done. It must read as open by the check after the reset,
  // so that a listener left connected would betray itself by closing it again.
  pony->startQuest("quest.quest_spray");

  pony->reset();
  EXPECT_TRUE(shine->getStars().empty()) << "its stars stop and go";
  shine->questCompleted.dispatch("quest.quest_spray");
  EXPECT_FALSE(pony->checkQuest("quest.quest_spray")) << "its reports reach nobody";
  // This reset runs with the shine already let go. Only the listening ends, not the registration,
  // so the very same pointer must come back.
  pony->reset();
  EXPECT_EQ(pony->getComponent("component.shine_component"), shine) << "still registered";
}

TEST_F(CarePetBehavioursTest, TheLastPlasterCuresThePonyAndTheBearHalfASecondLater) {
  struct Case {
    CarePetStageTest::Make make;
    const char* view;
  };
  for (const auto& c : {Case{maker<PonyCharacter>(), "character.horse_character_view"},
                        Case{maker<BearCharacter>(), "character.bear_character_view"}}) {
    const auto pet = place(c.make, c.view);
    // The other quests of both pets together, with only the plasters left out. Each pet is
    // therefore also told of quests that belong to the other, such as quest_iceberg for the pony.
    // A quest newly needed by either pet has to be added here, or the cure at the end will not
    // come.
    for (const char* quest :
         {"quest.quest_bubbles", "quest.quest_dirt", "quest.quest_wet", "quest.quest_xray",
          "quest.quest_spray", "quest.quest_hooves", "quest.quest_bandages",
          "quest.quest_no_bubbles", "quest.quest_iceberg", "quest.quest_air", "quest.quest_frost",
          "quest.quest_thistles", "quest.quest_disinfection", "quest.quest_cream"})
      pet->completeQuest(quest);
    pet->checkQuests();
    EXPECT_FALSE(pet->isCured()) << c.view;
    // The last quest arrives through the component's signal and the test calls no checkQuests()
    // after it, so the pet itself has to hear the report, wait and check.
    pet->getComponent("component.plasters_component")
        ->questCompleted.dispatch("quest.quest_plasters");
    // 27 frames here and 6 more below place the two looks at 0.45 s and 0.55 s, on either side of
    // the half second.
    seconds(0.45);
    EXPECT_FALSE(pet->isCured()) << c.view;
    seconds(0.1);
    EXPECT_TRUE(pet->isCured()) << c.view;
  }
}

TEST_F(CarePetBehavioursTest, TheBunnyHoldsItsEyesWhileTheDroppingsComeAndItsAcheStaysGone) {
  const auto bunny = place(maker<BunnyCharacter>(), "character.rabbit_character_view");
  const auto pill =
      std::dynamic_pointer_cast<PillComponent>(bunny->getComponent("component.pill_component"));
  const auto eyelid = at(*bunny, "sick/eyelid");
  const auto closedEyes = at(*bunny, "sick/eyesClosed");
  const auto aches = {at(*bunny, "sick/ache_0"), at(*bunny, "sick/ache_1")};
  // The two alphas are added so that it does not matter which ache is brighter at this frame: 0.3
  // and 0.3 pass just as 0.6 and 0 do.
  seconds(0.5);
  EXPECT_GT(at(*bunny, "sick/ache_0")->alpha() + at(*bunny, "sick/ache_1")->alpha(), 0.5)
      << "the ache pulses from the start";

  // True opens the droppings phase and false closes it. The eyelid must react within the dispatch,
  // as no frame runs before it is read.
  pill->action.dispatch(true);
  EXPECT_FALSE(eyelid->visible());
  EXPECT_FALSE(everShown(closedEyes, 5)) << "no blink during the droppings";
  // When the check above holds, everShown() has run its full 300 frames, so the aches are read
  // five seconds into the phase.
  for (const auto& ache : aches)
    EXPECT_DOUBLE_EQ(ache->alpha(), 0);

  pill->action.dispatch(false);
  EXPECT_TRUE(eyelid->visible());
  EXPECT_TRUE(everShown(closedEyes, 8)) << "blinking again";
  for (const auto& ache : aches)
    EXPECT_DOUBLE_EQ(ache->alpha(), 0) << "the ache does not come back";
}

// Whether these children add anything to the pet's picture as it stands.
bool drawsAnything(const CarePet& pet,
                   const std::vector<std::shared_ptr<rt::DisplayObject>>& children) {
  // Compares a render of the pet as it stands with one where the children are hidden, instead of
  // relying on visible(): a child that is visible but fully covered changes no pixel and counts as
  // unseen. Size and background are equal in both renders, so they cannot cause a difference.
  const auto with = rt::renderToImage(pet, 520, 580, 0xFF9FD8F5);
  // The flags are kept one by one because a child may be hidden already; showing them all
  // afterwards would alter the pet for the caller's later checks.
  std::vector<bool> wasVisible;
  for (const auto& child : children) {
    wasVisible.push_back(child->visible());
    child->setVisible(false);
  }
  const auto without = rt::renderToImage(pet, 520, 580, 0xFF9FD8F5);
  for (std::size_t i = 0; i < children.size(); ++i)
    children[i]->setVisible(wasVisible[i]);
  return with->pixels != without->pixels;
}

TEST_F(CarePetBehavioursTest, TheBunnysDroppingsShowOnceTheyComeOutWhereTheBagWrapsThem) {
  const auto bunny = place(maker<BunnyCharacter>(), "character.rabbit_character_view");
  const auto pill =
      std::dynamic_pointer_cast<PillComponent>(bunny->getComponent("component.pill_component"));
  const auto poop =
      std::dynamic_pointer_cast<PoopComponent>(bunny->getComponent("component.poop_bin_component"));
  ASSERT_NE(pill, nullptr);
  ASSERT_NE(poop, nullptr);
  const std::vector droppings = {at(*bunny, "sick/pooplet_0"), at(*bunny, "sick/pooplet_1"),
                                 at(*bunny, "sick/pooplet_2")};
  const auto bagSpot = at(*bunny, "sick/poopHotspot");
  EXPECT_FALSE(drawsAnything(*bunny, droppings)) << "nothing to see before the pill";

  pill->endHeal();
  // The two spans make 2.9 s, or 174 frames. The rest of the test needs the droppings to be out,
  // hence the assert on isPoop.
  seconds(1.6 + 1.3);
  ASSERT_TRUE(pill->isPoop);
  for (std::size_t i = 0; i < droppings.size(); ++i) {
    // One dropping at a time, with the other two present in both renders, so one lying wholly
    // behind its neighbours fails even though the group is seen.
    EXPECT_TRUE(drawsAnything(*bunny, {droppings[i]})) << "dropping " << i << " is seen";
    const auto where = droppings[i]->localToGlobal({0, 0});
    EXPECT_TRUE(bagSpot->hitTestPoint(where.x, where.y, true)) << "dropping " << i;
  }

  // The bag goes to the middle dropping alone, yet all three must vanish from the picture.
  const auto where = droppings[1]->localToGlobal({0, 0});
  EXPECT_TRUE(poop->wrapPoop(where).has_value()) << "the bag on a dropping takes them";
  EXPECT_FALSE(drawsAnything(*bunny, droppings)) << "wrapped, they are gone";
}

TEST_F(CarePetBehavioursTest, TheChipmunkBlinksWithHealedEyesOnceTheBruiseHeals) {
  const auto chipmunk = place(maker<ChipmunkCharacter>(), "character.chipmunk_character_view");
  const auto bruised = at(*chipmunk, "sick/bruisedEyesClosed");
  const auto healed = at(*chipmunk, "sick/eyesClosed");
  EXPECT_TRUE(everShown(bruised, 10)) << "blinks with the bruise";
  // everShown() stopped on a frame where the bruised closed eyes were showing, so the healing
  // strikes in mid-blink. The dispatch itself must hide them, as no frame runs before the next
  // check.
  std::dynamic_pointer_cast<BruiseComponent>(chipmunk->getComponent("component.bruise_component"))
      ->bruiseHealed.dispatch();
  EXPECT_FALSE(bruised->visible());
  EXPECT_TRUE(everShown(healed, 10));
  EXPECT_FALSE(everShown(bruised, 10));
}

TEST_F(CarePetBehavioursTest, TheBearsIceMeltsWithEachFrostReportAndItsBreathComesAndGoes) {
  const auto bear = std::static_pointer_cast<BearCharacter>(
      place(maker<BearCharacter>(), "character.bear_character_view"));
  const auto ice = at(*bear, "sick/iceberg");
  const auto frost = bear->getComponent("component.frost_component");
  // The second report arrives with the ice already gone and must end the same way. Each round
  // looks after 9 frames and again after 21.
  for (int report = 0; report < 2; ++report) {
    frost->questCompleted.dispatch("quest.quest_frost");
    seconds(0.15);
    EXPECT_LT(ice->alpha(), 1);
    seconds(0.2);
    EXPECT_DOUBLE_EQ(ice->alpha(), 0);
    EXPECT_FALSE(ice->visible()) << "report " << report;
  }
  EXPECT_TRUE(bear->checkQuest("quest.quest_frost"));

  const auto breathing = at(*bear, "sick/breathing");
  EXPECT_DOUBLE_EQ(breathing->alpha(), 0);
  // One method both starts and ends the breath: the first call brings it to full alpha within 27
  // frames, the second takes it back to zero and hides it.
  bear->toggleBreathing();
  seconds(0.45);
  EXPECT_DOUBLE_EQ(breathing->alpha(), 1);
  EXPECT_TRUE(breathing->visible());
  bear->toggleBreathing();
  seconds(0.45);
  EXPECT_DOUBLE_EQ(breathing->alpha(), 0);
  EXPECT_FALSE(breathing->visible());
}

// A view that lacks a child is a clear error, naming the art and the child, whoever looks for
// it: the pet, a look component or a condition component.
TEST_F(CarePetBehavioursTest, AViewLackingAChildIsAnErrorNamingTheArtAndTheChild) {
  struct Case {
    CarePetStageTest::Make make;
    const char* view;
    const char* parent;
    const char* child;
  };
  // The path is split so that the child can be removed from its parent. An empty parent stands for
  // the view itself.
  const Case cases[] = {
      {maker<PuppyCharacter>(), "character.dog_character_view", "sick", "eyesClosed"},
      {maker<PuppyCharacter>(), "character.dog_character_view", "healthy", "tail"},
      {maker<KittyCharacter>(), "character.cat_character_view", "sick/head", "dirt_1"},
      {maker<ChipmunkCharacter>(), "character.chipmunk_character_view", "healthy", "hair"},
      {maker<BunnyCharacter>(), "character.rabbit_character_view", "sick", "lock1Circle"},
      {maker<BearCharacter>(), "character.bear_character_view", "sick", "breathing"},
      {maker<BearCharacter>(), "character.bear_character_view", "sick", "frostHotspot"},
      {maker<BearCharacter>(), "character.bear_character_view", "sick", "frost"},
      {maker<PonyCharacter>(), "character.horse_character_view", "", "healthy"},
  };
  for (const auto& c : cases) {
    // The child has to go before make() runs, since the pet looks for it while being built.
    auto view = AssetFactory::getAsset(c.view);
    const auto parent = std::dynamic_pointer_cast<rt::Container>(
        std::string(c.parent).empty() ? view : PetParts(view).child(c.parent));
    ASSERT_NE(parent, nullptr);
    parent->removeChild(parent->getChildByName(c.child));
    // ADD_FAILURE is reached only when make() returns, which means the gap went unnoticed.
    try {
      c.make(view);
      ADD_FAILURE() << c.view << " built without " << c.child;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.child)) << c.view;
      // The art may be named by a class, as in KittyCharacter, or by its asset key, as in
      // character.cat_character_view. The match is case-sensitive, so both spellings are listed.
      EXPECT_THAT(e.what(), ::testing::AnyOf(::testing::HasSubstr("Character"),
                                             ::testing::HasSubstr("character.")))
          << e.what();
    }
  }
}

}  // namespace
