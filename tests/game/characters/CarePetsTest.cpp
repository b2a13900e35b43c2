/*
 * Runs one set of tests over a table that spells out the components, quests, tools, ids and sounds
 * expected of each care pet. The table is written by hand rather than read from the pets, so a
 * change in a pet's wiring shows up here as a mismatch. pets() builds it once, the instantiation
 * at the end hands each row to the tests through GetParam(), and each test places a new pet. The
 * order of quests within a row matters, because a tool that serves several quests is expected to
 * stand for the last of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CarePetStageTest.h"
#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"
#include "components/charactercomps/ConditionComponent.h"
#include "components/charactercomps/TutorialComponent.h"

namespace {

// Pairs a quest with the tool that serves it. A tool may appear in several rows of one pet; the
// last of them then decides what the tutorial must answer, including the pointed flag.
struct QuestRow {
  const char* quest;
  const char* tool;
  // True when the tutorial must have a point for the tool. Left out, it is false, and the test
  // then demands that there is no point.
  bool pointed = false;
};
// A child of the sick look that must start hidden, and the id it must carry. Ids may repeat: both
// eye circles of the bunny carry eyeHotspot.
struct Circle {
  const char* child;
  const char* id;
};

// What each pet is, written out from what the game asks of it.
struct PetCase {
  // Also serves as the suffix of the test names and as part of the picture file names, so it must
  // be unique and consist of letters, digits or underscores.
  const char* name;
  CarePetStageTest::Make make;
  const char* viewKey;
  // Must start exactly once during the cure, next to the final burst that all pets share.
  const char* sound;
  // The exact set and not a minimum: a key of kAllKeys that is absent here must be absent from the
  // pet too.
  std::set<std::string> keys;
  // The quests that together cure the pet. The cure test closes all but the last row and expects
  // the pet to be still sick, so the last row must be one the pet really needs.
  std::vector<QuestRow> quests;
  std::vector<Circle> circles;
  // Ids of further children of the sick look, keyed by child name. Unlike the circles, they are
  // checked for the id alone.
  std::map<std::string, std::string> ids;
  // Components whose star bursts show on the sick look.
  std::vector<std::string> bursting;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of PetCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PetCase& c, std::ostream* os) {
  *os << c.name;
}

// The keys each pet is asked for, so that surplus components are found as well as absent ones. The
// puppy, for instance, has 13 of these 30 and must return null for the other 17. A new component
// key belongs here too, or a pet that carries it by mistake goes unnoticed.
const char* const kAllKeys[] = {"component.tutorial_component",
                                "component.helper_component",
                                "component.bathing_component",
                                "component.wetting_component",
                                "component.dirt_checker_component",
                                "component.thermo_component",
                                "component.injection_component",
                                "component.fleas_component",
                                "component.infection_component",
                                "component.bandages_component",
                                "component.multiple_bandages_component",
                                "component.plasters_component",
                                "component.thistles_component",
                                "component.xray_component",
                                "component.whiskers_component",
                                "component.hoove_component",
                                "component.shine_component",
                                "component.bruise_component",
                                "component.cream_component",
                                "component.cage_component",
                                "component.eye_drops_component",
                                "component.eye_wipe_component",
                                "component.pill_component",
                                "component.poop_bin_component",
                                "component.iceberg_component",
                                "component.frost_component",
                                "component.tremors_comp",
                                "component.accesories_component",
                                "component.clothing_component",
                                "component.blinker"};

// Merged into each row by with(), so that a row names only the components that set the pet apart.
const std::set<std::string> kEveryPet = {"component.tutorial_component",
                                         "component.helper_component",
                                         "component.bathing_component",
                                         "component.wetting_component",
                                         "component.accesories_component",
                                         "component.clothing_component",
                                         "component.blinker"};

// Takes its set by value, so the braced list in a row becomes a set that can be extended and
// handed back. A key that is also in kEveryPet is kept once.
std::set<std::string> with(std::set<std::string> more) {
  more.insert(kEveryPet.begin(), kEveryPet.end());
  return more;
}

// Built on the first call and then returned by reference. The rows are filled by position, so
// moving a field of PetCase, or slipping one in between, shifts the values after it. Empty braces,
// as in the rows of the bunny and the bear, mean there are no ids to check.
const std::vector<PetCase>& pets() {
  static const std::vector<PetCase> all = {
      {"puppy",
       CarePetStageTest::maker<PuppyCharacter>(),
       "character.dog_character_view",
       "sound.dog_bark",
       with({"component.dirt_checker_component", "component.thermo_component",
             "component.injection_component", "component.fleas_component",
             "component.infection_component", "component.bandages_component"}),
       {{"quest.quest_bubbles", "tools.sponge_tool"},
        {"quest.quest_dirt", "tools.shower_tool"},
        {"quest.quest_wet", "tools.towel_tool"},
        {"quest.quest_thermo", "tools.thermo_tool", true},
        {"quest.quest_injection", "tools.seringe_tool"},
        {"quest.quest_spray", "tools.flea_spray_tool", true},
        {"quest.quest_disinfection", "tools.disinfection_tool"},
        {"quest.quest_bandages", "tools.bandage_tool"},
        {"quest.quest_no_bubbles", "tools.shower_tool"}},
       {{"wound0Circle", "wound_0"},
        {"wound1Circle", "wound_1"},
        {"wound2Circle", "wound_2"},
        {"disinfectionCircle", "infection_0"},
        {"bandageCircle", "bandage_0"}},
       {{"bandagesHotspot", "bandage_0"}},
       {"component.wetting_component", "component.injection_component",
        "component.infection_component", "component.bandages_component"}},
      {"kitty",
       CarePetStageTest::maker<KittyCharacter>(),
       "character.cat_character_view",
       "sound.cat_meow_caring",
       with({"component.dirt_checker_component", "component.injection_component",
             "component.tremors_comp", "component.thistles_component", "component.xray_component",
             "component.whiskers_component", "component.bandages_component"}),
       {{"quest.quest_bubbles", "tools.sponge_tool"},
        {"quest.quest_dirt", "tools.shower_tool"},
        {"quest.quest_wet", "tools.towel_tool"},
        {"quest.quest_thistles", "tools.plier_tool"},
        {"quest.quest_injection", "tools.seringe_tool"},
        {"quest.quest_xray", "tools.xray_tool"},
        {"quest.quest_whiskers", "tools.straightener_tool", true},
        {"quest.quest_bandages", "tools.bandage_tool"},
        {"quest.quest_no_bubbles", "tools.shower_tool"}},
       {{"injectionCircle", "wound_0"}, {"xrayCircle", "xray_0"}, {"bandageCircle", "bandage_0"}},
       {{"bandagesHotspot", "bandage_0"}, {"xrayHotspot", "xray_0"}},
       {"component.wetting_component", "component.injection_component",
        "component.bandages_component", "component.whiskers_component"}},
      {"pony",
       CarePetStageTest::maker<PonyCharacter>(),
       "character.horse_character_view",
       "sound.pony_caring",
       with({"component.dirt_checker_component", "component.shine_component",
             "component.xray_component", "component.bandages_component",
             "component.plasters_component", "component.hoove_component"}),
       {{"quest.quest_bubbles", "tools.sponge_tool"},
        {"quest.quest_dirt", "tools.shower_tool"},
        {"quest.quest_wet", "tools.towel_tool"},
        {"quest.quest_xray", "tools.xray_tool"},
        {"quest.quest_spray", "tools.shine_sparay_tool", true},
        {"quest.quest_plasters", "tools.plaster_tool"},
        {"quest.quest_hooves", "tools.polish_tool", true},
        {"quest.quest_bandages", "tools.bandage_tool"},
        {"quest.quest_no_bubbles", "tools.shower_tool"}},
       {{"xrayCircle", "xray_0"},
        {"bandageCircle", "bandage_0"},
        {"wound0Circle", "wound_0"},
        {"wound1Circle", "wound_1"},
        {"wound2Circle", "wound_2"}},
       {{"bandagesHotspot", "bandage_0"}, {"xrayHotspot", "xray_0"}},
       {"component.wetting_component", "component.bandages_component",
        "component.plasters_component"}},
      {"bunny",
       CarePetStageTest::maker<BunnyCharacter>(),
       "character.rabbit_character_view",
       "sound.bunny_caring",
       with({"component.cage_component", "component.thistles_component",
             "component.eye_drops_component", "component.eye_wipe_component",
             "component.pill_component", "component.poop_bin_component"}),
       {{"quest.quest_cage", "tools.cage_tool"},
        {"quest.quest_dirt", "tools.shower_tool"},
        {"quest.quest_wet", "tools.towel_tool"},
        {"quest.quest_thistles", "tools.plier_tool"},
        {"quest.quest_eye_drops", "tool.drops_tool"},
        {"quest.quest_eye_wipe", "tool.eye_wipe_tool"},
        {"quest.quest_pill", "tool.pill_tool", true},
        {"quest.quest_poop", "tool.poop_bin_tool", true}},
       {{"lock0Circle", "lockHotspot_0"},
        {"lock1Circle", "lockHotspot_1"},
        {"eye0Circle", "eyeHotspot"},
        {"eye1Circle", "eyeHotspot"},
        {"rheum0Circle", "rheum_0"},
        {"rheum1Circle", "rheum_1"}},
       {},
       {"component.wetting_component", "component.cage_component", "component.eye_wipe_component",
        "component.eye_drops_component", "component.pill_component",
        "component.poop_bin_component"}},
      {"chipmunk",
       CarePetStageTest::maker<ChipmunkCharacter>(),
       "character.chipmunk_character_view",
       "sound.chip_caring",
       with({"component.dirt_checker_component", "component.bruise_component",
             "component.hoove_component", "component.cream_component", "component.xray_component",
             "component.multiple_bandages_component"}),
       {{"quest.quest_bubbles", "tools.sponge_tool"},
        {"quest.quest_dirt", "tools.shower_tool"},
        {"quest.quest_wet", "tools.towel_tool"},
        {"quest.quest_disinfection", "tools.cooler_tool"},
        {"quest.quest_cream", "tools.cream_tool"},
        {"quest.quest_xray", "tools.xray_tool"},
        {"quest.quest_bandages", "tools.multiple_bandage_tool"},
        {"quest.quest_polish", "tools.polish_tool", true},
        {"quest.quest_no_bubbles", "tools.shower_tool"}},
       {{"xray0Circle", "xray_0"},
        {"xray1Circle", "xray_1"},
        {"xray2Circle", "xray_2"},
        {"bandage0Circle", "bandagesHotspot_0"},
        {"bandage1Circle", "bandagesHotspot_1"},
        {"bandage2Circle", "bandagesHotspot_2"},
        {"blister0Circle", "blister_0"},
        {"blister1Circle", "blister_1"},
        {"blister2Circle", "blister_2"},
        {"blister3Circle", "blister_3"},
        {"eyeCircle", "bruise"}},
       {{"xrayHotspot_0", "xray_0"}, {"xrayHotspot_1", "xray_1"}, {"xrayHotspot_2", "xray_2"}},
       {"component.wetting_component", "component.multiple_bandages_component",
        "component.bruise_component", "component.cream_component"}},
      {"bear",
       CarePetStageTest::maker<BearCharacter>(),
       "character.bear_character_view",
       "sound.bear_caring",
       with({"component.frost_component", "component.dirt_checker_component",
             "component.cream_component", "component.thistles_component",
             "component.infection_component", "component.iceberg_component",
             "component.plasters_component"}),
       {{"quest.quest_iceberg", "tools.hammer_tool", true},
        {"quest.quest_dirt", "tools.shower_tool"},
        {"quest.quest_wet", "tools.blower_tool"},
        {"quest.quest_air", "tools.aerosol_tool"},
        {"quest.quest_frost", "tools.blower_tool"},
        {"quest.quest_thistles", "tools.plier_tool"},
        {"quest.quest_disinfection", "tools.disinfection_tool"},
        {"quest.quest_plasters", "tools.plaster_tool"},
        {"quest.quest_cream", "tools.cream_tool"}},
       {{"wound0Circle", "wound_0"},
        {"wound1Circle", "wound_1"},
        {"infection0Circle", "infection_0"},
        {"infection1Circle", "infection_1"},
        {"blister0Circle", "blister_0"},
        {"blister1Circle", "blister_1"},
        {"blister2Circle", "blister_2"}},
       {},
       {"component.wetting_component", "component.cream_component", "component.infection_component",
        "component.plasters_component"}},
  };
  return all;
}

// Joins the stage fixture with the interface that gives the tests GetParam(). Six tests over six
// rows make 36 runs, each with a stage of its own.
class CarePetsTest : public CarePetStageTest, public ::testing::WithParamInterface<PetCase> {};

TEST_P(CarePetsTest, StartsSickWithItsComponentsCirclesAndHiddenHotspots) {
  const auto& c = GetParam();
  const auto pet = place(c.make, c.viewKey);
  EXPECT_TRUE(at(*pet, "sick")->visible());
  EXPECT_FALSE(at(*pet, "healthy")->visible());
  // Checks the row's own keys, even one that kAllKeys lacks. The loop after it compares presence
  // both ways, so it also catches a component the row does not name.
  for (const auto& key : c.keys)
    EXPECT_NE(pet->getComponent(key), nullptr) << key;
  for (const char* key : kAllKeys)
    EXPECT_EQ(pet->getComponent(key) != nullptr, c.keys.contains(key)) << key;
  for (const auto& circle : c.circles) {
    // circle.child is a plain C string, so the path needs an explicit std::string; in the loop
    // over ids the child is one already.
    const auto clip = at(*pet, std::string("sick/") + circle.child);
    EXPECT_FALSE(clip->visible()) << circle.child;
    EXPECT_EQ(clip->id(), circle.id) << circle.child;
  }
  for (const auto& [child, id] : c.ids)
    EXPECT_EQ(at(*pet, "sick/" + child)->id(), id) << child;
  // The picture is meant for the eye. Nothing is compared with it, and it fails the test only if
  // the file cannot be written.
  draw(*pet, std::string("pet_") + c.name + "_sick.png");
}

TEST_P(CarePetsTest, EachToolStandsForItsLastQuestAndPointsWhereTheQuestSays) {
  const auto& c = GetParam();
  const auto pet = place(c.make, c.viewKey);
  const auto tutorial = std::dynamic_pointer_cast<TutorialComponent>(
      pet->getComponent("component.tutorial_component"));
  ASSERT_NE(tutorial, nullptr);
  // Each assignment replaces the tool's earlier row. The puppy's shower serves quest_dirt and
  // later quest_no_bubbles, so only quest_no_bubbles is expected of it; the bear's blower likewise
  // goes from quest_wet to quest_frost.
  std::map<std::string, QuestRow> lastOfTool;
  for (const auto& row : c.quests)
    lastOfTool[row.tool] = row;
  for (const auto& [tool, row] : lastOfTool) {
    // The expected value is a filled optional, so a tutorial that knows no quest for the tool
    // fails here as well as one that names an earlier quest.
    EXPECT_EQ(tutorial->getQuest(tool), std::optional<std::string>(row.quest)) << tool;
    EXPECT_EQ(tutorial->getPoint(tool).has_value(), row.pointed) << tool;
  }
  // No row of the table uses this tool, so the answer must be an empty optional and not some
  // default quest.
  EXPECT_EQ(tutorial->getQuest("tools.clothes_tool"), std::nullopt);
}

TEST_P(CarePetsTest, IsCuredByItsQuestsAndByNothingLess) {
  const auto& c = GetParam();
  const auto pet = place(c.make, c.viewKey);
  int cured = 0;
  // The signal is counted rather than just noted, so a cure announced twice fails too.
  pet->questsCompleted.add([&] { ++cured; });
  for (const auto& row : c.quests)
    EXPECT_FALSE(pet->checkQuest(row.quest)) << row.quest;
  // Stops one short of the end: with 9 quests it closes indexes 0 to 7. Writing i + 1 < size
  // rather than i < size - 1 avoids the unsigned wrap that an empty list would cause.
  for (std::size_t i = 0; i + 1 < c.quests.size(); ++i)
    pet->completeQuest(c.quests[i].quest);
  pet->checkQuests();
  EXPECT_EQ(cured, 0) << "one quest still open";
  pet->completeQuest(c.quests.back().quest);
  // No frames run before the two checks that follow, so the signal and isCured() must both change
  // at once, without waiting for the cure's animation.
  pet->checkQuests();
  EXPECT_EQ(cured, 1);
  EXPECT_TRUE(pet->isCured());
}

TEST_P(CarePetsTest, TreatmentBurstsShowOnTheSickLookWithTheirSound) {
  const auto& c = GetParam();
  const auto pet = place(c.make, c.viewKey);
  // heard() counts starts since the test began, so the expected number climbs with each component:
  // 1, 2, 3, 4 for the puppy. A component connected twice, or not at all, upsets the count from
  // its own key onwards.
  int expected = 0;
  for (const auto& key : c.bursting) {
    // The cast gives access to showParticles. It yields null both when the pet lacks the component
    // and when that is of another type, and the assert then ends the test before the pointer is
    // used.
    const auto component = std::dynamic_pointer_cast<ConditionComponent>(pet->getComponent(key));
    ASSERT_NE(component, nullptr) << key;
    // Fires the signal without treating anything, so what is tested is the path from a component's
    // signal to the star sound.
    component->showParticles.dispatch(100, 100);
    host->runFrames(1);
    EXPECT_EQ(heard("sound.stars_caring_1"), ++expected) << key;
  }
}

// The whole cure, caught at its steps: the sick look whitening away, the final burst with the
// pet's own sound, the healthy look coming in from white.
TEST_P(CarePetsTest, TheCureWhitensTheSickLookBurstsAndFadesTheHealthyLookIn) {
  const auto& c = GetParam();
  const auto pet = place(c.make, c.viewKey);
  const auto sick = at(*pet, "sick");
  const auto healthy = at(*pet, "healthy");
  for (const auto& row : c.quests)
    pet->completeQuest(row.quest);
  // Time zero of the cure. The waits below add up to looks at 0.45, 0.75, 0.9, 1.05, 1.2, 1.6 and
  // 4.1 s, so changing one of them moves all the later looks.
  pet->checkQuests();

  seconds(0.45);
  // The sick look is still opaque and untinted here, which places the start of the whitening
  // between 0.45 s and 0.75 s.
  EXPECT_DOUBLE_EQ(sick->alpha(), 1);
  EXPECT_DOUBLE_EQ(sick->tint().amount, 0);
  seconds(0.3);
  EXPECT_GT(sick->tint().amount, 0) << "whitening at 0.75 s";
  EXPECT_LT(sick->tint().amount, 1);
  // The healthy look must stay hidden and the burst silent while the whitening runs, so the two
  // looks may not overlap at this point.
  EXPECT_FALSE(healthy->visible());
  EXPECT_EQ(heard("sound.final_stars"), 0);
  seconds(0.15);
  draw(*pet, std::string("pet_") + c.name + "_cure_whitening.png");
  seconds(0.15);
  EXPECT_FALSE(sick->visible()) << "gone at 1.05 s";
  // The burst falls between 0.75 s and 1.05 s, together with the change of looks. Both counts are
  // exact, so a sound started twice fails.
  EXPECT_EQ(heard("sound.final_stars"), 1);
  EXPECT_EQ(heard(c.sound), 1);
  EXPECT_TRUE(healthy->visible());
  seconds(0.15);
  // At 1.2 s the alpha must lie strictly between its ends with some white left, which tells a fade
  // from a sudden jump.
  EXPECT_GT(healthy->alpha(), 0);
  EXPECT_LT(healthy->alpha(), 1);
  EXPECT_GT(healthy->tint().amount, 0);
  draw(*pet, std::string("pet_") + c.name + "_cure_midway.png");
  seconds(0.4);
  // At 1.6 s the fade must have reached its end values and not merely come near them, as
  // EXPECT_DOUBLE_EQ allows only a rounding error.
  EXPECT_DOUBLE_EQ(healthy->alpha(), 1);
  EXPECT_DOUBLE_EQ(healthy->tint().amount, 0);
  seconds(2.5);
  draw(*pet, std::string("pet_") + c.name + "_healthy.png");
}

TEST_P(CarePetsTest, ACheckAfterTheCureFindsItCuredAndPlaysNothingAgain) {
  const auto& c = GetParam();
  const auto pet = place(c.make, c.viewKey);
  int cured = 0;
  pet->questsCompleted.add([&] { ++cured; });
  for (const auto& row : c.quests)
    pet->completeQuest(row.quest);
  pet->checkQuests();
  // Two seconds carry the cure past its fade, which the test above expects to be over by 1.6 s.
  seconds(2);
  pet->checkQuests();
  // seconds() rounds to whole frames: 0.01 * 60 + 0.5 is 1.1, so exactly one frame runs. A fade
  // started anew by the second check would show on it as an alpha below 1.
  seconds(0.01);
  EXPECT_DOUBLE_EQ(at(*pet, "healthy")->alpha(), 1) << "no flash back to white";
  EXPECT_TRUE(at(*pet, "healthy")->visible());
  // Long enough for a repeated burst to be heard, since the first one comes within 1.05 s of its
  // check.
  seconds(2);
  EXPECT_EQ(heard("sound.final_stars"), 1);
  // The signal and the animation follow different rules: questsCompleted fires on both checks,
  // while the burst plays for the first alone.
  EXPECT_EQ(cured, 2) << "the care stage still hears every check";
}

// The lambda turns the row's name into the test suffix, as in
// Pets/CarePetsTest.IsCuredByItsQuestsAndByNothingLess/puppy. Without it the suffixes would be
// bare indexes that change whenever rows are reordered.
INSTANTIATE_TEST_SUITE_P(Pets, CarePetsTest, ::testing::ValuesIn(pets()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
